// The interview browse as a caller goes through it: the refusals, the
// listing screen, "Q" and "N", and the blocks that answering appends to
// the answer files, however many questions an interview has.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/company_registry.h"
#include "app/services.h"
#include "app/user_file.h"
#include "test_caller_script.h"

namespace jobix {
namespace {

const std::string kMinus(76, '-');
const std::string kEquals(76, '=');
const std::string kWhen = "03-15-1995 14:05:09";
const std::string kPrompt = "[I]nterview for This Company  [Q]uit  or [N]ext :";

class Interviews : public CallerScript {
protected:
    void SetUp() override {
        CallerScript::SetUp();
        clock_at(14, 5, 9);
        sess.DoorStartMinutes = sess.LogonMinutes = 14 * 60 + 5;
        sess.UserFullName = "Jane Caller";
        user(2, 0, 0);
        put("CLIENT.DAT", encode_company_record({"Rep", "Acme", "Tools", "ACME", "pw"}));
    }

    // The caller is record 2 of the user file, with these results.
    void user(int16_t p1, int16_t p2, int16_t p3) {
        put("jobix.dat", encode_user_record({"SOMEONE ELSE", 1, 1, 1}) + encode_user_record({"JANE CALLER", p1, p2, p3}));
        app.user_recno = 2;
    }

    void interview(const std::string& name, const std::string& code, const std::string& company,
                   const std::string& description, const std::vector<std::string>& questions) {
        std::vector<std::string> lines = {code, company, description};
        lines.insert(lines.end(), questions.begin(), questions.end());
        put(name, crlf(lines));
    }

    bool exists(const std::string& name) const { return std::filesystem::exists(name); }

    // What the block of one answering holds up to the profile, the caller
    // having the default results (ExtroVert only).
    static std::vector<std::string> block(const std::string& when, const std::vector<std::string>& asked) {
        std::vector<std::string> lines = {kMinus, when, "Jane Caller", kMinus};
        lines.insert(lines.end(), asked.begin(), asked.end());
        lines.insert(lines.end(), {kEquals, " Answers from Personality Test", "--- PERSONALITY #1: ExtroVert",
                                   "* Like variety and action", "* Dislike complicated procedures",
                                   "* Good at greeting people", "* Impatient with long, slow jobs",
                                   "* Interested in results; getting the job done",
                                   "* Do not mind telephone interruptions",
                                   "* Act quickly, sometimes without thinking", "* Like to have people around",
                                   "* Usually communicate well"});
        return lines;
    }

    // Five typed answer lines, as keys.
    static std::vector<std::string> five(const std::string& tag) {
        std::vector<std::string> keys;
        for (int i = 1; i <= 5; ++i) keys.push_back(tag + std::to_string(i) + "\r");
        return keys;
    }
    static std::vector<std::string> five_lines(const std::string& tag) {
        std::vector<std::string> lines;
        for (int i = 1; i <= 5; ++i) lines.push_back(tag + std::to_string(i));
        return lines;
    }
};

TEST_F(Interviews, RefusalsBeforeAnyListing) {
    struct Case {
        const char* name;
        bool registry;
        int16_t p1, p2, p3;
        const char* message;
    } cases[] = {
        {"no registry", false, 2, 1, 1, "No Interview Data Available."},
        {"no test results", true, 0, 1, 1, "You must take Personality Test first."},
    };
    interview("ACME.INV", "ACME", "Acme", "Tools", {"Q1"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shots.clear();
        if (c.registry)
            put("CLIENT.DAT", encode_company_record({"Rep", "Acme", "Tools", "ACME", "pw"}));
        else
            std::filesystem::remove("CLIENT.DAT");
        user(c.p1, c.p2, c.p3);
        answers({"\r"});
        browse_interviews();
        EXPECT_TRUE(script_done());
        ASSERT_EQ(shots.size(), 1u);  // the Enter pause, and no listing
        EXPECT_EQ(shots[0].row(1), c.message);
        EXPECT_EQ(shots[0].colour(1), 12);
        EXPECT_NE(shots[0].row(23).find("Press (ENTER) to Continue"), std::string::npos);
        EXPECT_FALSE(exists("ACME.ASW"));
    }
}

TEST_F(Interviews, NoQuestionFileReturnsAtOnce) {
    answers({});
    browse_interviews();
    EXPECT_TRUE(shots.empty());
}

TEST_F(Interviews, ListingScreenAndItsKeys) {
    interview("acme.inv", "ACME    ", "Acme Tools   ", "We make tools.  ", {"Q1"});
    interview("zed.Inv", "ZED", "Zed", "Zzz", {"Q1"});
    struct Case {
        const char* name;
        std::vector<std::string> keys;
        size_t screens;
    } cases[] = {
        {"N shows the next", {"N", "n"}, 2},
        {"any other key too, the time-out included", {"x", kTimeOut}, 2},
        {"Q leaves at once", {"q"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shots.clear();
        answers(c.keys);
        browse_interviews();
        EXPECT_TRUE(script_done());
        ASSERT_EQ(shots.size(), c.screens);
        const Shot& s = shots[0];
        EXPECT_EQ(s.heading(), "The following Interviews are Available");
        EXPECT_EQ(s.rows(4, 7), "\n\n Business        : Acme Tools\n Description     : We make tools.");
        EXPECT_EQ(s.cell(6, 2).attr & 15, 13);   // the label's marker colour
        EXPECT_EQ(s.cell(6, 20).attr & 15, 15);  // the business
        EXPECT_EQ(s.cell(7, 20).attr & 15, 11);  // the description
        EXPECT_EQ(s.rows(8, 22), "");
        EXPECT_EQ(s.row(23), kPrompt);
        EXPECT_EQ(s.cell(23, 1).attr & 15, 3);
        EXPECT_EQ(s.cell(23, 2).attr & 15, 12);
        if (c.screens == 2) {
            EXPECT_EQ(shots[1].row(6), " Business        : Zed");
        }
        EXPECT_FALSE(exists("ACME.ASW"));
        EXPECT_FALSE(exists("ZED.ASW"));
    }
}

TEST_F(Interviews, LongBusinessAndDescriptionLinesAreShownWhole) {
    const std::string business = "Big " + std::string(90, 'b') + " end";
    const std::string description = "Desc " + std::string(85, 'd') + " end";
    interview("ACME.INV", "ACME", business, description, {"Q1"});
    // A plain caller: no positioning, so the terminal's own wrap keeps
    // every character that was sent in view.
    sess.AnsiEnabled = 0;
    answers({"Q"});
    browse_interviews();
    EXPECT_TRUE(script_done());
    ASSERT_EQ(shots.size(), 1u);
    const std::string shown = shots[0].flat(1, 23);
    EXPECT_NE(shown.find(" Business        : " + business), std::string::npos) << shown;
    EXPECT_NE(shown.find(" Description     : " + description), std::string::npos) << shown;
}

TEST_F(Interviews, AnsweringAppendsTheBlock) {
    interview("ACME.INV", "ACME    ", "Acme", "Tools", {"Why us?", "", "Your ^strengths^?"});
    answers(std::vector<std::string>{"I"} + five("a") + std::vector<std::string>{"\r", "\r", "-1\r", "x\r", "\r"} +
            five("c"));
    browse_interviews();
    EXPECT_TRUE(script_done());
    ASSERT_EQ(shots.size(), 16u);
    const Shot& first = shots[1];  // the first answer's prompt
    EXPECT_EQ(first.rows(1, 5),
              " You will have 5 lines PER Question to answer. Keep pressing [ENTER] on a\n"
              " blank line(s) for next Question.\n\n\nWhy us?");
    EXPECT_EQ(first.colour(1), 12);
    EXPECT_EQ(first.colour(5), 13);
    EXPECT_EQ(get("ACME.ASW"), crlf(block(kWhen, std::vector<std::string>{"Why us?"} + five_lines("a") +
                                                     std::vector<std::string>{"", "", "", "-1", "x", ""} +
                                                     std::vector<std::string>{"Your ^strengths^?"} +
                                                     five_lines("c"))));
}

TEST_F(Interviews, HeaderOnlyFileStillWritesWhoAndTheProfile) {
    interview("ACME.INV", "ACME    ", "Acme", "Tools", {});
    answers({"I"});
    browse_interviews();
    EXPECT_TRUE(script_done());
    const Shot after = now();
    EXPECT_EQ(after.row(1), " You will have 5 lines PER Question to answer. Keep pressing [ENTER] on a");
    EXPECT_EQ(get("ACME.ASW"), crlf(block(kWhen, {})));
}

TEST_F(Interviews, AnsweringTwiceAppendsTwoBlocks) {
    interview("ACME.INV", "ACME", "Acme", "Tools", {"Q"});
    answers(std::vector<std::string>{"I"} + five("first"));
    browse_interviews();
    fake.fake_clock.advance(60);
    answers(std::vector<std::string>{"i"} + five("second"));
    browse_interviews();
    EXPECT_TRUE(script_done());
    EXPECT_EQ(get("ACME.ASW"), crlf(block(kWhen, std::vector<std::string>{"Q"} + five_lines("first")) +
                                    block("03-15-1995 14:06:09", std::vector<std::string>{"Q"} +
                                                                    five_lines("second"))));
}

TEST_F(Interviews, TwoFilesWithOneCodeWriteOneAnswerFile) {
    interview("A.INV", "SHARED  ", "First", "", {"From A"});
    interview("B.INV", "shared", "Second", "", {"From B"});
    answers(std::vector<std::string>{"I"} + five("a") + std::vector<std::string>{"I"} + five("b"));
    browse_interviews();
    EXPECT_TRUE(script_done());
    EXPECT_FALSE(exists("A.ASW"));
    EXPECT_EQ(get("SHARED.ASW"), crlf(block(kWhen, std::vector<std::string>{"From A"} + five_lines("a")) +
                                      block(kWhen, std::vector<std::string>{"From B"} + five_lines("b"))));
}

TEST_F(Interviews, TwentyQuestionsAreHeldAndWrittenInFull) {
    std::vector<std::string> questions, keys = {"I"}, asked;
    for (int q = 1; q <= 20; ++q) {
        questions.push_back("Question " + std::to_string(q));
        keys = keys + five("q" + std::to_string(q) + "a");
        asked = asked + std::vector<std::string>{questions.back()} + five_lines("q" + std::to_string(q) + "a");
    }
    interview("BIG.INV", "BIG", "Big", "", questions);
    interview("NEXT.INV", "NEXT", "Next one", "", {"Q"});
    // After the answering the browse goes on with the next file: the list
    // of files survives however many answers were held.
    answers(keys + std::vector<std::string>{"Q"});
    browse_interviews();
    EXPECT_TRUE(script_done());
    EXPECT_EQ(shots.back().row(6), " Business        : Next one");
    EXPECT_EQ(get("BIG.ASW"), crlf(block(kWhen, asked)));
}

TEST_F(Interviews, OnlyTheResultsTheCallerHasAreWritten) {
    user(1, 0, 0);
    interview("ACME.INV", "ACME", "Acme", "Tools", {});
    answers({"I"});
    browse_interviews();
    const std::string file = get("ACME.ASW");
    const std::string tail = " Answers from Personality Test\r\n--- PERSONALITY #1: IntroVert\r\n";
    ASSERT_NE(file.find(tail), std::string::npos);
    const std::string after = file.substr(file.find(tail) + tail.size());
    EXPECT_EQ(after.find("---"), std::string::npos);  // no second section
    EXPECT_EQ(std::count(after.begin(), after.end(), '\n'), 9);  // the nine bullets
}

TEST_F(Interviews, CodesThatLeaveTheFolderAreNeitherOfferedNorWritten) {
    std::filesystem::create_directory("sub");
    std::filesystem::current_path("sub");
    put("sub/CLIENT.DAT", encode_company_record({"Rep", "Acme", "Tools", "ACME", "pw"}));
    put("sub/jobix.dat", get("jobix.dat"));
    put("sub/A.INV", crlf({"../EVIL", "Evil", "", "Q"}));
    put("sub/B.INV", crlf({"C:/tmp/EVIL", "Evil", "", "Q"}));
    put("sub/C.INV", crlf({"", "Empty code", "", "Q"}));
    put("sub/D.INV", "");
    put("sub/E.INV", crlf({"GOOD", "Good", "", "Q"}));
    answers(std::vector<std::string>{"I"} + five("g"));
    browse_interviews();
    std::filesystem::current_path("..");
    EXPECT_TRUE(script_done());
    ASSERT_EQ(shots.size(), 6u);
    EXPECT_EQ(shots[0].row(6), " Business        : Good");
    EXPECT_FALSE(exists("EVIL.ASW"));
    EXPECT_FALSE(exists("/tmp/EVIL.ASW"));
    EXPECT_TRUE(exists("sub/GOOD.ASW"));
}

}  // namespace
}  // namespace jobix
