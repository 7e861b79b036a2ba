// The resume database as callers go through it: writing a resume into the
// file named by the record number, saving or deleting it, and the browse
// that resume.ctl opens, with its read and download keys.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/services.h"
#include "test_caller_script.h"

namespace jobix {
namespace {

using Words = std::vector<std::string>;

const std::string kRule(77, '-');
const std::string kBrowsePrompt = "[D]ownload Resume  [R]ead Resume  [Q]uit  or [N]ext :";
const std::string kNotListed = "You do not have the security level to download resumes. Contact SysOp.";

class Resumes : public CallerScript {
protected:
    void SetUp() override {
        CallerScript::SetUp();
        sess.UserFullName = "Jane Caller";
        app.user_recno = 7;
    }

    static bool exists(const std::string& name) { return std::filesystem::exists(name); }

    void run_write(const Words& keys) {
        shots.clear();
        answers(keys);
        write_resume();
        EXPECT_TRUE(script_done());
    }
    void run_browse(const Words& keys) {
        shots.clear();
        now();
        fake.programs_run.clear();
        answers(keys);
        browse_resumes();
        EXPECT_TRUE(script_done());
    }

    // Yes, the job type, the lines, the two preview pauses, the save answer
    // and the pause after a save.
    static Words writing(const std::string& job, const Words& lines, const std::string& save) {
        Words keys = Words{"Y", job + "\r"} + lines + Words{"\r", "\r", save};
        if (save == "Y" || save == "y") keys.push_back("\r");  // the pause after "Saved."
        return keys;
    }

    void resume(const std::string& file, const std::string& name, const std::string& job) {
        put(file, crlf({name, job, kRule, "Experience"}));
    }
};

TEST_F(Resumes, TheResumeIsNamedByTheRecordNumber) {
    put("7.RES", "an earlier resume\r\n");
    run_write(writing("Engineering", {"Line one\r", "\r", "Line ^three^\r", "/q\r"}, "Y"));
    EXPECT_EQ(get("7.RES"), crlf({"Jane Caller", "Engineering", kRule, "Line one", "", "Line ^three^"}));
    EXPECT_FALSE(exists("0007.RES"));

    const Shot& job = shots[1];
    EXPECT_EQ(job.row(1), "Enter type job you're seeking [ie: General, Engineering, Labor, etc.]:");
    EXPECT_EQ(job.colour(1), 12);
    const Shot& typing = shots[2];
    EXPECT_EQ(typing.row(2).find("Enter your Resume.  100 lines Max.  /Q on Blank line to Quit"), 9u);
    EXPECT_EQ(typing.cell(2, 10).attr, 4 | 7 << 4);
    EXPECT_EQ(shots[6].heading(), "The following is how your resume appears");
    EXPECT_EQ(shots[8].row(7), "Save Your Resume to the Database - [Y]es or [N]o :");
    EXPECT_EQ(shots[9].row(1), "Resume Saved.");
    EXPECT_EQ(shots[9].row(6), "You can change your resume at any time by entering another.");
}

TEST_F(Resumes, TheOpeningScreenAndNo) {
    run_write({"n"});
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].heading(), "Adding Your Resume to Database");
    EXPECT_EQ(shots[0].rows(5, 11),
              "        Here you will be able to write your resume online and keep it in the\n"
              " the database.Only personnel that the SysOp has defined will be able to download\n"
              " and read it.\n\n\n\n"
              "Enter Your Resume to the Database - [Y]es or [N]o :");
    EXPECT_FALSE(exists("7.RES"));
}

TEST_F(Resumes, OnlyYesReplacesTheEarlierResume) {
    for (const char* answer : {"N", "x", "\r", kTimeOut.c_str()}) {
        SCOPED_TRACE(answer);
        put("7.res", "an earlier resume\r\n");
        run_write(writing("Labor", {"Line\r", "/Q\r"}, answer));
        EXPECT_EQ(get("7.res"), "an earlier resume\r\n");
        EXPECT_FALSE(exists("7.RES"));
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 1);
    }
}

TEST_F(Resumes, TheHundredthLineEndsTheResume) {
    Words typed;
    std::vector<std::string> expected = {"Jane Caller", "General", kRule};
    for (int n = 1; n <= 100; ++n) {
        typed.push_back("L" + std::to_string(n) + "\r");
        expected.push_back("L" + std::to_string(n));
    }
    // The preview of 103 lines pauses after every 21; "E" ends it.
    run_write(Words{"Y", "General\r"} + typed + Words{"\r", "E", "\r", "Y", "\r"});
    EXPECT_EQ(get("7.RES"), crlf(expected));
}

TEST_F(Resumes, WhoMayBrowse) {
    struct Case {
        const char* name;
        const char* caller;
        std::string control;
        bool listed;
    } cases[] = {
        {"listed as given", "Jane Caller", crlf({"Someone", "Jane Caller"}), true},
        {"lower case, trailing blanks", "Jane Caller", crlf({"jane caller   "}), true},
        {"the caller's own trailing blanks", "JANE CALLER  ", crlf({"Jane Caller"}), true},
        {"a last line without its line end", "Jane Caller", "Someone\r\nJane Caller", true},
        {"a DOS end-of-file mark", "Jane Caller", "Jane Caller\x1a", true},
        {"a leading blank", "Jane Caller", crlf({" Jane Caller"}), false},
        {"other blanks between the words", "Jane Caller", crlf({"Jane  Caller"}), false},
        {"an empty file", "Jane Caller", "", false},
        {"a blank line never lists a nameless caller", "", crlf({"Someone", "", "  "}), false},
    };
    resume("12.RES", "Joe Caller", "Labor");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sess.UserFullName = c.caller;
        put("resume.ctl", c.control);
        run_browse({c.listed ? "Q" : "\r"});
        ASSERT_EQ(shots.size(), 1u);
        if (c.listed) {
            EXPECT_EQ(shots[0].row(19), kBrowsePrompt);
        } else {
            EXPECT_EQ(shots[0].row(1), kNotListed);
            EXPECT_EQ(shots[0].colour(1), 15);
            EXPECT_NE(shots[0].row(23).find("Press (ENTER) to Continue"), std::string::npos);
        }
    }
}

TEST_F(Resumes, NoControlFileOrNoResumeReturnsSilently) {
    resume("12.RES", "Joe Caller", "Labor");
    run_browse({});
    EXPECT_TRUE(shots.empty());
    EXPECT_EQ(now().rows(1, 23), "");

    std::filesystem::remove("12.RES");
    put("RESUME.CTL", crlf({"Jane Caller"}));
    run_browse({});
    EXPECT_TRUE(shots.empty());
    EXPECT_EQ(now().row(1), "Checking Security....");
}

TEST_F(Resumes, TheBrowseScreenAndItsKeys) {
    put("resume.ctl", crlf({"Jane Caller"}));
    resume("12.RES", "Joe Caller   ", "Labor   ");
    resume("7.RES", "Jane Caller", "Engineering");
    struct Case {
        const char* name;
        Words keys;
        size_t screens;  // browse screens shown
    } cases[] = {
        {"N shows the next, the last ends the browse", {"N", "x"}, 2},
        {"the time-out too", {kTimeOut, kTimeOut}, 2},
        {"Q leaves at once", {"q"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run_browse(c.keys);
        ASSERT_EQ(shots.size(), c.screens);
        const Shot& s = shots[0];
        EXPECT_EQ(s.rows(1, 3), " Resume File Name: 12.RES\n Name            : Joe Caller\n Job Search Type : Labor");
        EXPECT_EQ(s.colour(1), 13);         // the label's marker colour
        EXPECT_EQ(s.cell(1, 20).attr & 15, 5);
        EXPECT_EQ(s.cell(2, 20).attr & 15, 15);
        EXPECT_EQ(s.cell(3, 20).attr & 15, 11);
        // Fifteen line ends after the third line: the prompt stands on row 19.
        EXPECT_EQ(s.rows(4, 18), "");
        EXPECT_EQ(s.row(19), kBrowsePrompt);
        EXPECT_EQ(s.cell(19, 1).attr & 15, 3);
        if (c.screens == 2) {
            EXPECT_EQ(shots[1].row(1), " Resume File Name: 7.RES");
        }
        EXPECT_TRUE(fake.programs_run.empty());
    }
}

TEST_F(Resumes, ReadingAndDownloading) {
    put("resume.ctl", crlf({"Jane Caller"}));
    resume("12.RES", "Joe Caller", "Labor");
    resume("7.RES", "Jane Caller", "Engineering");
    // Download the first with Zmodem, read the second; the browse ends after it.
    run_browse({"D", "Z\r", "R", "\r"});
    ASSERT_EQ(fake.programs_run.size(), 1u);
    EXPECT_EQ(fake.programs_run[0], (Words{"./zdown.bat", "1", "12.RES"}));
    ASSERT_EQ(shots.size(), 4u);
    std::string read = shots[3].rows(1, 4);
    std::erase(read, '\0');  // each shown line goes out with a NUL
    EXPECT_EQ(read, "Jane Caller\nEngineering\n" + kRule + "\nExperience");
}

TEST_F(Resumes, AResumeWithoutItsFirstLinesShowsThemEmpty) {
    put("resume.ctl", crlf({"Jane Caller"}));
    put("3.RES", "");
    run_browse({"Q"});
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].rows(1, 3), " Resume File Name: 3.RES\n Name            :\n Job Search Type :");
}

// A name from a drop file reaches the resume's first line as it came: the
// browse and the reading show its control characters as dots.
TEST_F(Resumes, AResumeIsShownAsTextNeverAsCommands) {
    put("resume.ctl", crlf({"Jane Caller"}));
    resume("3.RES", "Evil\x1b]0;owned\x07" "Caller", "Labor\x1b[2J");
    run_browse({"R", "\r"});
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[0].rows(2, 3), " Name            : Evil.]0;owned.Caller\n Job Search Type : Labor.[2J");
    std::string read = shots[1].rows(1, 2);
    std::erase(read, '\0');
    EXPECT_EQ(read, "Evil.]0;owned.Caller\nLabor.[2J");
    EXPECT_EQ(fake.line->output().find('\x07'), std::string::npos);
}

}  // namespace
}  // namespace jobix
