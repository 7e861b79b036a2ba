// The business representative's menu as a representative goes through it:
// recognition by name, the password, the menu's keys, the question entry
// with its preview and save prompt, reading and downloading the answers.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/company_registry.h"
#include "app/services.h"
#include "lintel/door_start.h"
#include "session/program_end.h"
#include "test_caller_script.h"

namespace jobix {
namespace {

using Words = std::vector<std::string>;

const std::string kRefusal = "Sorry, but you are not a qualified Interviewer.  Contact the SysOp.";
const std::string kEntryHeading = "Adding Online InterView for your Business";
const std::string kHeader = "ACME    \r\nAcme Tools\r\nWe make tools.\r\n";

// Rows of a file shown to the caller: each line went out with a NUL after
// it, which a terminal does not show; trailing blanks go too.
std::string shown(std::string rows) {
    std::erase(rows, '\0');
    std::string out;
    for (size_t at = 0; at <= rows.size();) {
        size_t end = std::min(rows.find('\n', at), rows.size());
        std::string line = rows.substr(at, end - at);
        line.erase(line.find_last_not_of(' ') + 1);
        out += line + (end < rows.size() ? "\n" : "");
        at = end + 1;
    }
    return out;
}

class BusinessMenu : public CallerScript {
protected:
    void SetUp() override {
        CallerScript::SetUp();
        sess.UserFullName = "Jane Rep";
        registry({{"Jane Rep", "Acme Tools   ", "We make tools.  ", "ACME", ""}});
    }

    void registry(const std::vector<CompanyRecord>& records) {
        std::string bytes;
        for (const CompanyRecord& r : records) bytes += encode_company_record(r);
        put("CLIENT.DAT", bytes);
    }
    static bool exists(const std::string& name) { return std::filesystem::exists(name); }

    // Runs the menu on `keys`; every key must be used.
    void run(const Words& keys) {
        shots.clear();
        now();
        fake.programs_run.clear();
        answers(keys);
        business_menu();
        EXPECT_TRUE(script_done());
    }

    // From the menu: "1", yes, the lines typed, the two preview pauses, the
    // save answer, and the pause after a save.
    static Words entry(const Words& lines, const std::string& save) {
        Words keys = Words{"1", "Y"} + lines + Words{"\r", "\r", save};
        if (save == "Y" || save == "y") keys.push_back("\r");  // the pause after "Saved."
        return keys;
    }
};

TEST_F(BusinessMenu, TheRepresentativeIsFoundByName) {
    struct Case {
        const char* caller;
        std::vector<CompanyRecord> records;
        const char* answer_file;  // downloaded with "4": names the business found
    } cases[] = {
        {"Jane Rep", {{"Jane Rep", "Acme", "", "ACME", ""}}, "ACME.ASW"},
        {"jane rep   ", {{"JANE REP", "Acme", "", "ACME", ""}}, "ACME.ASW"},
        {"JANE REP", {{"jane rep  ", "Acme", "", "ACME    ", ""}}, "ACME.ASW"},
        {"Jane Rep",
         {{"Someone", "Other", "", "OTHER", ""}, {"JANE REP", "Acme", "", "ACME", ""}, {"Jane Rep", "Beta", "", "BETA", ""}},
         "ACME.ASW"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caller);
        sess.UserFullName = c.caller;
        registry(c.records);
        run({"4", "Z\r", "5"});
        ASSERT_EQ(fake.programs_run.size(), 1u);
        EXPECT_EQ(fake.programs_run[0], (Words{"./zdown.bat", "1", c.answer_file}));
    }
}

TEST_F(BusinessMenu, WhoIsTurnedAway) {
    struct Case {
        const char* name;
        const char* caller;
        std::vector<CompanyRecord> records;
    } cases[] = {
        {"not registered", "Joe Caller", {{"Jane Rep", "Acme", "", "ACME", ""}}},
        {"a leading blank counts", " Jane Rep", {{"Jane Rep", "Acme", "", "ACME", ""}}},
        {"other blanks between the words", "Jane  Rep", {{"Jane Rep", "Acme", "", "ACME", ""}}},
        {"a code naming a file elsewhere", "Jane Rep", {{"Jane Rep", "Acme", "", "../ACME", ""}}},
        {"an empty registry", "Jane Rep", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sess.UserFullName = c.caller;
        registry(c.records);
        run({"\r"});
        ASSERT_EQ(shots.size(), 1u);
        EXPECT_EQ(shots[0].row(1), kRefusal);
        EXPECT_EQ(shots[0].colour(1), 12);
        EXPECT_NE(shots[0].row(23).find("Press (ENTER) to Continue"), std::string::npos);
    }
}

TEST_F(BusinessMenu, NoRegistryReturnsSilently) {
    std::filesystem::remove("CLIENT.DAT");
    run({});
    EXPECT_TRUE(shots.empty());
    EXPECT_EQ(now().rows(1, 23), "");
}

TEST_F(BusinessMenu, ARegisteredPasswordIsAskedWithoutEcho) {
    struct Case {
        Words keys;
        bool admitted;
    } cases[] = {
        {{"s3cret\r", "5"}, true},
        {{"s3cret  \r", "5"}, true},
        {{"S3CRET\r", "\r"}, false},
        {{"s3cre\r", "\r"}, false},
        {{"\r", "\r"}, false},
        {{kTimeOut, "\r"}, false},
    };
    registry({{"Jane Rep", "Acme", "", "ACME", "s3cret"}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys[0]);
        app.wrong_passwords = 0;  // each case a visit of its own
        run(c.keys);
        ASSERT_EQ(shots.size(), 2u);
        EXPECT_EQ(shots[0].row(1), "Enter your Password :");
        EXPECT_EQ(shots[1].row(1).find("s3") , std::string::npos);  // nothing typed is shown
        if (c.admitted)
            EXPECT_EQ(shots[1].row(5), "[5] Quit to Main Menu");
        else
            EXPECT_EQ(shots[1].row(1), kRefusal);
    }
}

// Guessing costs time: a pause after each wrong password, twice as long as
// the one before, and the third ends the caller's visit of the door. The
// session log names the business, never what was typed.
TEST_F(BusinessMenu, ThreeWrongPasswordsEndTheVisitWithGrowingPauses) {
    registry({{"Jane Rep", "Acme", "", "ACME", "s3cret"}});
    command_tail = "LOCAL";  // no drop file to give back in this test
    const double tick = 18 / 18.2;  // a second of the door's pauses
    for (int pause : {2, 4}) {
        const double before = fake.fake_clock.monotonic();
        run({"guess\r", "\r"});
        EXPECT_NEAR(fake.fake_clock.monotonic() - before, pause * tick, 0.01);
        EXPECT_EQ(shots[1].row(1), kRefusal);
    }
    EXPECT_THROW(run({"guess\r"}), ProgramEnd);
    EXPECT_NE(now().flat(1, 3).find("Too many wrong passwords: this visit ends now."), std::string::npos);
    const std::string log = get("jobix.log");
    for (const char* line : {"wrong password for business ACME (1 of 3)", "wrong password for business ACME (2 of 3)",
                             "wrong password for business ACME (3 of 3)",
                             "visit ended after 3 wrong passwords for business ACME"})
        EXPECT_NE(log.find(line), std::string::npos) << line;
    EXPECT_EQ(log.find("guess"), std::string::npos);
    command_tail.clear();
}

TEST_F(BusinessMenu, ThePasswordIsAskedOncePerVisitOfTheMenu) {
    registry({{"Jane Rep", "Acme", "", "ACME", "pw"}});
    run({"pw\r", "2", "5"});
    ASSERT_EQ(shots.size(), 3u);
    EXPECT_EQ(shots[2].row(5), "[5] Quit to Main Menu");
}

// The registry is read as the menu opens, not again after every choice: a
// change the sysop makes meanwhile counts from the next visit.
TEST_F(BusinessMenu, TheRegistryIsReadOnceAVisit) {
    const std::function<void()> prompt = fake.on_idle;
    int prompts = 0;
    fake.on_idle = [&] {
        if (++prompts == 1) std::filesystem::remove("CLIENT.DAT");
        prompt();
    };
    run({"2", "5"});
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[1].row(5), "[5] Quit to Main Menu");
}

TEST_F(BusinessMenu, NoPasswordNoQuestion) {
    run({"5"});
    ASSERT_EQ(shots.size(), 1u);
    const Shot& menu = shots[0];
    EXPECT_EQ(menu.rows(1, 5),
              "[1] Enter InterView Questions for your Business/Company\n"
              "[2] Delete Current InterView Questions for your Business/Company\n"
              "[3] Read InterView Answers by Users for your Business/Company\n"
              "[4] Download Interview Answers by Users for your Business/Company\n"
              "[5] Quit to Main Menu");
    EXPECT_EQ(menu.colour(1), 10);
    EXPECT_EQ(menu.cell(1, 2).attr & 15, 11);  // the key's marker colour
}

TEST_F(BusinessMenu, EveryOtherMenuKeyStartsTheEntry) {
    for (const std::string key : {"1", "x", "6", "\r", kTimeOut.c_str()}) {
        SCOPED_TRACE(key);
        run({key, "N", "5"});
        ASSERT_EQ(shots.size(), 3u);
        const Shot& s = shots[1];
        EXPECT_EQ(s.heading(), kEntryHeading);
        EXPECT_EQ(s.rows(5, 10),
                  "        Here you will be able to write your Interview Questions online.\n"
                  " Other users will be able to take the Interview for your Business Online.\n\n\n\n"
                  "Enter Your InterView Questions - [Y]es or [N]o :");
        EXPECT_EQ(s.colour(5), 9);
        EXPECT_EQ(shots[2].row(5), "[5] Quit to Main Menu");  // "N": the menu again
        EXPECT_FALSE(exists("ACME.INV"));
    }
}

TEST_F(BusinessMenu, SlashQAsTheFirstLineSavesOnlyTheHeader) {
    for (const char* quit : {"/Q\r", "/q\r"}) {
        SCOPED_TRACE(quit);
        std::filesystem::remove("ACME.INV");
        run(entry({quit}, "Y") + Words{"5"});
        EXPECT_EQ(get("ACME.INV"), kHeader);
    }
    // The entry screen, the preview and the closing note.
    const Shot& typing = shots[2];
    const std::string instructions =
        "Enter Questions.100 lines Max.NO BLANK lines.79 Characters a line./Q on Blank line to Quit";
    EXPECT_EQ(typing.flat(2, 3).substr(0, instructions.size()), instructions);
    EXPECT_EQ(typing.cell(2, 1).attr, 4 | 7 << 4);
    EXPECT_EQ(shots[3].heading(), "The following is how your Interview Questions appear");
    EXPECT_EQ(shown(shots[4].rows(1, 3)), "ACME\nAcme Tools\nWe make tools.");
    EXPECT_EQ(shots[5].row(4), "Save Your Interview Questions - [Y]es or [N]o :");
    EXPECT_EQ(shots[6].row(1), "Interview Saved.");
    EXPECT_EQ(shots[6].row(6), "You can change your Interview at any time by entering another.");
}

TEST_F(BusinessMenu, TheHundredthLineEndsTheEntry) {
    Words typed;
    std::string expected = kHeader;
    for (int n = 1; n <= 100; ++n) {
        const std::string line = n == 50 ? "" : "Question " + std::to_string(n) + "?";
        typed.push_back(line + "\r");
        expected += line + "\r\n";
    }
    // No "/Q" follows: the next key answers the preview's pause. The
    // preview of 103 lines pauses after every 21.
    run(Words{"1", "Y"} + typed + Words{"\r", "\r", "\r", "\r", "\r", "\r", "Y", "\r", "5"});
    EXPECT_EQ(get("ACME.INV"), expected);
}

TEST_F(BusinessMenu, AnswerNKeepsTheEarlierQuestions) {
    put("acme.inv", kHeader + "Old question\r\n");
    run(entry({"New question\r", "/Q\r"}, "N") + Words{"5"});
    EXPECT_EQ(get("acme.inv"), kHeader + "Old question\r\n");
    // client.dat and the questions: nothing left beside them.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 2);
}

TEST_F(BusinessMenu, ANewEntryReplacesTheQuestions) {
    put("acme.inv", kHeader + "Old question\r\n");
    run(entry({"New ^one^\r", "/Q\r"}, "y") + Words{"5"});
    EXPECT_EQ(get("acme.inv"), kHeader + "New ^one^\r\n");
    EXPECT_FALSE(exists("ACME.INV"));  // the one file, in its own case
}

TEST_F(BusinessMenu, ChoiceTwoDeletesTheQuestions) {
    put("Acme.Inv", kHeader);
    put("ACME.ASW", "kept\r\n");
    run({"2", "2", "5"});  // the second time there is nothing to delete
    EXPECT_FALSE(exists("Acme.Inv"));
    EXPECT_TRUE(exists("ACME.ASW"));
    EXPECT_EQ(shots.size(), 3u);
}

TEST_F(BusinessMenu, ChoiceThreeShowsTheAnswers) {
    put("acme.asw", "----\r\nJoe Caller\r\nHis answer\r\n");
    run({"3", "\r", "5"});
    ASSERT_EQ(shots.size(), 3u);
    EXPECT_EQ(shown(shots[1].rows(1, 3)), "----\nJoe Caller\nHis answer");
    EXPECT_EQ(get("acme.asw"), "----\r\nJoe Caller\r\nHis answer\r\n");
}

TEST_F(BusinessMenu, ChoiceFourDownloadsTheAnswersAndTheMenuComesBack) {
    put("ACME.ASW", "answers\r\n");
    run({"4", "Y\r", "4", "A\r", "5"});
    ASSERT_EQ(fake.programs_run.size(), 1u);
    EXPECT_EQ(fake.programs_run[0], (Words{"./ydown.bat", "1", "ACME.ASW"}));
    EXPECT_EQ(get("ACME.ASW"), "answers\r\n");
}

}  // namespace
}  // namespace jobix
