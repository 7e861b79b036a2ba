// The download menu: which batch file runs with which words, for a remote
// and a local session; file names that would be dangerous as shell text;
// CR LF batch files; batch files that cannot run; the keys that run
// nothing; protocol bytes left over after a transfer.
#include <filesystem>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/transfer.h"
#include "test_caller_script.h"

namespace jobix {
namespace {

using Words = std::vector<std::string>;

class Transfer : public CallerScript {
protected:
    void SetUp() override {
        CallerScript::SetUp();
        put_batch_files();
    }
};

TEST_F(Transfer, TheBatchFileGetsThePortAndTheFileAsTwoWords) {
    struct Case {
        const char* key;
        int16_t port;
        std::string file;  // as TRANSFER finds it in search_pattern
        Words argv;
    } cases[] = {
        {"X", 1, "12.RES", {"/bin/sh", "./xdown.bat", "1", "12.RES"}},
        {"y", 2, "12.RES", {"/bin/sh", "./ydown.bat", "2", "12.RES"}},
        {"Z", 1, "ACME.ASW    ", {"/bin/sh", "./zdown.bat", "1", "ACME.ASW"}},
        {"z", 15, "it's a \"b c\"; rm -rf x $(id) *.RES", {"/bin/sh", "./zdown.bat", "15", "it's a \"b c\"; rm -rf x $(id) *.RES"}},
        {"X", 1, "-rf.RES", {"/bin/sh", "./xdown.bat", "1", "-rf.RES"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        fake.programs_run.clear();
        sess.ComPort = c.port;
        app.search_pattern = c.file;
        answers({std::string(c.key) + "\r"});
        TRANSFER();
        EXPECT_TRUE(script_done());
        ASSERT_EQ(fake.programs_run.size(), 1u);
        EXPECT_EQ(fake.programs_run[0], c.argv);
    }
}

TEST_F(Transfer, ALocalSessionPassesPortZero) {
    COMCLOSE();
    sess.LocalMode = 1;
    sess.ComPort = 0;
    app.search_pattern = "7.RES";
    fake.fake_console.push_key("z");
    fake.fake_console.push_key("\r");
    fake.on_idle = [] { throw ScriptEnded{}; };  // every key is queued already
    EXPECT_NO_THROW(TRANSFER());
    ASSERT_EQ(fake.programs_run.size(), 1u);
    EXPECT_EQ(fake.programs_run[0], (Words{"/bin/sh", "./zdown.bat", "0", "7.RES"}));
}

TEST_F(Transfer, FilesAreNamedAsTheyLieInTheFolder) {
    std::filesystem::remove("xdown.bat");
    put("XDOWN.BAT", "#!/bin/sh\n");
    put("acme.asw", "answers\r\n");
    app.search_pattern = "ACME.ASW";
    answers({"x\r"});
    TRANSFER();
    ASSERT_EQ(fake.programs_run.size(), 1u);
    EXPECT_EQ(fake.programs_run[0], (Words{"/bin/sh", "./XDOWN.BAT", "1", "acme.asw"}));
}

TEST_F(Transfer, DosLineEndsReachTheShellWithoutTheirCarriageReturns) {
    struct Case {
        const char* script;
        Words argv;
    } cases[] = {
        {"sz -- \"$2\"\n", {"/bin/sh", "./zdown.bat", "1", "12.RES"}},
        {"@echo off\r\nsz -- \"$2\"\r\n", {"/bin/sh", "-c", "@echo off\nsz -- \"$2\"\n", "./zdown.bat", "1", "12.RES"}},
        // A last line without its LF; a CR inside a line is the sysop's own.
        {"echo 'a\rb'\r\nsz\r", {"/bin/sh", "-c", "echo 'a\rb'\nsz", "./zdown.bat", "1", "12.RES"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        fake.programs_run.clear();
        put("zdown.bat", c.script);
        app.search_pattern = "12.RES";
        answers({"Z\r"});
        TRANSFER();
        ASSERT_EQ(fake.programs_run.size(), 1u);
        EXPECT_EQ(fake.programs_run[0], c.argv);
    }
}

// Never silence: the caller hears that nothing was sent, the sysop sees
// why on the same line, and both logs keep it.
TEST_F(Transfer, ABatchFileThatCannotRunIsReported) {
    struct Case {
        const char* what;
        bool present;
        int result;  // what running it gave
        const char* reason;
        const char* error_number;
    } cases[] = {
        {"missing", false, 0, "zdown.bat is missing", " 53 "},
        {"no shell", true, -1, "zdown.bat could not be run", " 53 "},
        {"a program missing", true, 127, "zdown.bat names a program that is not installed", " 53 "},
        {"a program not runnable", true, 126, "zdown.bat names a program that may not be run", " 70 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove("zdown.bat");
        std::filesystem::remove("LINTEL.ERR");
        std::filesystem::remove("jobix.log");
        if (c.present) put_batch_files();
        fake.program_result = c.result;
        fake.programs_run.clear();
        fake.fake_console.take_written();
        shots.clear();
        now();
        app.search_pattern = "12.RES";
        answers({"Z\r", "\r"});
        TRANSFER();
        EXPECT_TRUE(script_done()) << "the pause after the message";
        EXPECT_EQ(fake.programs_run.size(), c.present ? 1u : 0u);
        const std::string told = " The transfer did not start: " + std::string(c.reason) + ".";
        ASSERT_EQ(shots.size(), 2u);
        EXPECT_NE(shots[1].flat(1, 23).find(told), std::string::npos) << shots[1].rows(1, 23);
        EXPECT_NE(fake.fake_console.take_written().find(told), std::string::npos) << "the sysop's screen";
        const std::string error_log = get("LINTEL.ERR");
        EXPECT_EQ(error_log.rfind("Lintel: ERROR # " + std::string(c.error_number) + " AT LINE  1830  ON ", 0), 0u)
            << error_log;
        EXPECT_NE(get("jobix.log").find("transfer did not start: " + std::string(c.reason)), std::string::npos);
    }
    fake.program_result = 0;
}

TEST_F(Transfer, TheMenuAndTheKeysThatRunNothing) {
    struct Case {
        Words keys;  // the protocol key, then what a wrong key's pause needs
        bool paused;
    } cases[] = {
        {{"A\r"}, false},
        {{"a\r"}, false},
        {{"\r", "\r"}, true},  // Enter alone
        {{"Q\r", "\r"}, true},
        {{kTimeOut, "\r"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys[0]);
        shots.clear();
        now();  // drop what earlier cases showed
        app.search_pattern = "12.RES";
        answers(c.keys);
        TRANSFER();
        EXPECT_TRUE(script_done());
        EXPECT_TRUE(fake.programs_run.empty());
        ASSERT_EQ(shots.size(), c.keys.size());
        const Shot& menu = shots[0];
        EXPECT_EQ(menu.rows(3, 8), " File Transfer Protocol :\n\n [X]modem\n [Y]modem\n [Z]modem\n [A]bort");
        EXPECT_EQ(menu.colour(3), 15);
        EXPECT_EQ(menu.cell(5, 2).attr & 15, 3);
        EXPECT_EQ(menu.cell(5, 3).attr & 15, 12);  // the key's marker colour
        if (c.paused) {
            EXPECT_NE(shots[1].row(23).find("Press (ENTER) to Continue"), std::string::npos);
        }
    }
}

TEST_F(Transfer, OneKeyNeedsEnterAndTheAnswerIsRead) {
    // Automatic return is off: "Z" alone starts nothing until Enter.
    app.search_pattern = "12.RES";
    answers({"Z", "\r"});
    TRANSFER();
    EXPECT_TRUE(script_done());
    EXPECT_EQ(shots.size(), 2u);
    EXPECT_EQ(fake.programs_run.size(), 1u);
}

TEST_F(Transfer, BytesTheCallersProgramLeftAreNoAnswer) {
    // "d" arriving with the protocol's last bytes must not be read as the
    // next prompt's key.
    app.search_pattern = "12.RES";
    answers({"Z\rd"});
    TRANSFER();
    EXPECT_EQ(fake.programs_run.size(), 1u);
    EXPECT_FALSE(fake.line->waiting());
}

}  // namespace
}  // namespace jobix
