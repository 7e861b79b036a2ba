// The personality test as a caller takes it: the instructions, the question
// pages, the refusal of more than 5 points, the result screens and the
// caller's record in jobix.dat; short and long question files.
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/services.h"
#include "platform/runtime_error.h"
#include "test_caller_script.h"

namespace jobix {
namespace {

// A record as it lies in jobix.dat, from the layout: name blank-padded to
// 45 bytes, then three little-endian 16-bit results.
std::string user_record(const std::string& name, int p1, int p2, int p3) {
    std::string r = name;
    r.resize(45, ' ');
    for (int p : {p1, p2, p3}) {
        r.push_back(static_cast<char>(p & 0xff));
        r.push_back(static_cast<char>((p >> 8) & 0xff));
    }
    return r;
}

const std::string kOther = user_record("MARY JONES", 2, 2, 2);

std::vector<std::string> questions(int count) {
    std::vector<std::string> lines;
    for (int q = 1; q <= count; ++q) {
        lines.push_back("Question text " + std::to_string(q));
        lines.push_back("  {A.{ first " + std::to_string(q));
        lines.push_back("  {B.{ second " + std::to_string(q));
    }
    return lines;
}

class Personality : public CallerScript {
public:
    void SetUp() override {
        CallerScript::SetUp();
        put("test.dat", crlf(questions(28)));
        // The caller is record 2, behind someone else's.
        put("jobix.dat", kOther + user_record("JANE SMITH", 0, 0, 0));
        app.user_recno = 2;
    }

    // "Yes" to the test, the same points for every question, Enter at the
    // three result screens.
    static std::vector<std::string> whole_run(int count, const std::string& a, const std::string& b) {
        std::vector<std::string> keys = {"y"};
        for (int q = 1; q <= count; ++q) {
            keys.push_back(a);
            keys.push_back(b);
        }
        keys.insert(keys.end(), {"\r", "\r", "\r"});
        return keys;
    }
};

TEST_F(Personality, Instructions) {
    answers({"n"});
    personality_test();
    ASSERT_EQ(shots.size(), 1u);
    const Shot& s = shots[0];
    EXPECT_EQ(s.heading(), "Personality Test");
    struct Row {
        int row, colour;
        const char* text;
    } rows[] = {
        {5, 13, "        You will be presented with 28 questions to determine whether your"},
        {6, 13, " personality is Introvert or  Extrovert / Intuitive or Sensitive / Thinker or"},
        {7, 13, " Feeler."},
        {8, -1, ""},
        {9, 11, "        You will be presented with 2 answers per question; an A and a B ."},
        {10, 11, " Working with a total of 5 POINTS, assign A and B points points depending on"},
        {11, 11, " which Answer best describes you.  FOR EXAMPLE:"},
        {12, -1, ""},
        {13, 12, " Do you Like to"},
        {14, 15, "        A. Listen"},
        {15, 15, "        B. Talk"},
        {16, -1, ""},
        {17, 9, "A. 3"},
        {18, 9, "B. 2"},
        {19, -1, ""},
        {20, 10, "Notice that the points for answer A and B ADD UP to 5 points. Your personality"},
        {21, 10, "type will be appended to an Interview if you fill out an Online Interview."},
        {22, -1, ""},
        {23, 3, "Take the Test - [Y]es or [N]o :"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(s.row(r.row), r.text) << "row " << r.row;
        EXPECT_EQ(s.colour(r.row), r.colour) << "row " << r.row;
    }
    EXPECT_EQ(get("jobix.dat"), kOther + user_record("JANE SMITH", 0, 0, 0));
}

TEST_F(Personality, OnlyNDeclines) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"n", false}, {"N", false}, {"y", true}, {"\r", true}, {"x", true}, {kTimeOut, true},
    };
    for (const auto& [key, starts] : cases) {
        SCOPED_TRACE(key);
        shots.clear();
        // Started runs are abandoned at once with 9 points for A.
        answers(starts ? std::vector<std::string>{key, "9", "0", "\r"} : std::vector<std::string>{key});
        personality_test();
        EXPECT_TRUE(script_done());
        ASSERT_EQ(shots.size(), starts ? 4u : 1u);
        if (starts) {
            EXPECT_EQ(shots[1].heading(), "Question  1 of 28");
        }
    }
}

TEST_F(Personality, QuestionPage) {
    answers({"y", "3", "2", "0"});
    EXPECT_THROW(personality_test(), ScriptEnded);
    ASSERT_EQ(shots.size(), 5u);
    const Shot& a = shots[1];
    EXPECT_EQ(a.heading(), "Question  1 of 28");
    EXPECT_EQ(a.rows(5, 10), "Question text 1\n  A. first 1\n  B. second 1\n\n\n Points Assigned to A :");
    EXPECT_EQ(a.colour(5), 15);
    // The answers' own colour after their highlighted letter.
    EXPECT_EQ(a.cell(6, 6).attr & 15, 9);
    EXPECT_EQ(a.cell(7, 6).attr & 15, 9);
    EXPECT_EQ(a.colour(10), 13);
    EXPECT_EQ(shots[2].rows(10, 11), " Points Assigned to A : 3\n Points Assigned to B :");
    EXPECT_EQ(shots[3].heading(), "Question  2 of 28");
    EXPECT_EQ(shots[3].row(5), "Question text 2");
}

struct Pole {
    const char* heading;
    size_t bullets;
    const char *first, *last;
};
const Pole kIntroVert{"--- IntroVert", 9, "* Like quiet for concentration", "* May have some problems communicating"};
const Pole kExtroVert{"--- ExtroVert", 9, "* Like variety and action", "* Usually communicate well"};
const Pole kIntuitive{"--- Intuitive", 10, "* Like solving new problems", "* Dislike taking time for precision work"};
const Pole kSensitive{"--- Sensitive", 10,
                      "* Dislike new problems unless there are standard procedures to solve them",
                      "* Good at precise work"};
const Pole kThinker{"--- Thinker", 8, "* May hurt people's feelings without knowing it", "* May seem hard-hearted"};
const Pole kFeeler{"--- Feeler", 8, "* Aware of other's feelings", "* Tend to be sympathetic/empathetic"};

TEST_F(Personality, WholeRuns) {
    struct Case {
        const char* name;
        std::string a, b;
        int result;  // the same in all three dichotomies
        Pole poles[3];
    } cases[] = {
        {"3 and 2 everywhere", "3", "2", 1, {kIntroVert, kIntuitive, kThinker}},
        {"2 and 3 everywhere", "2", "3", 2, {kExtroVert, kSensitive, kFeeler}},
        {"0 and 0: ties give the first poles", "0", "0", 1, {kIntroVert, kIntuitive, kThinker}},
        {"a letter is 0 points, not refused", "a", "5", 2, {kExtroVert, kSensitive, kFeeler}},
        {"a time-out is -1 point", kTimeOut, "6", 2, {kExtroVert, kSensitive, kFeeler}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shots.clear();
        put("jobix.dat", kOther + user_record("JANE SMITH", 0, 0, 0));
        answers(whole_run(28, c.a, c.b));
        personality_test();
        EXPECT_TRUE(script_done());
        ASSERT_EQ(shots.size(), 1u + 56u + 3u);
        EXPECT_EQ(shots[55].heading(), "Question  28 of 28");
        EXPECT_EQ(get("jobix.dat"), kOther + user_record("JANE SMITH", c.result, c.result, c.result));
        for (int i = 0; i < 3; ++i) {
            const Shot& s = shots[57 + i];
            const Pole& p = c.poles[i];
            EXPECT_EQ(s.row(1), p.heading);
            EXPECT_EQ(s.colour(1), 13);
            EXPECT_EQ(s.row(2), "");
            EXPECT_EQ(s.row(3), p.first);
            EXPECT_EQ(s.colour(3), 11);
            EXPECT_EQ(s.row(2 + static_cast<int>(p.bullets)), p.last);
            EXPECT_EQ(s.row(3 + static_cast<int>(p.bullets)), "");
            EXPECT_NE(s.row(23).find("Press (ENTER) to Continue"), std::string::npos);
        }
    }
}

TEST_F(Personality, MoreThanFivePointsAbandonsTheRun) {
    struct Case {
        int question;
        std::string a, b;
    } cases[] = {{1, "5", "1"}, {2, "9", "0"}, {14, "9", kTimeOut}, {28, "6", "a"}, {20, "3", "3"}};
    const std::string before = kOther + user_record("JANE SMITH", 2, 1, 2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        shots.clear();
        put("jobix.dat", before);
        std::vector<std::string> keys = {"y"};
        for (int q = 1; q < c.question; ++q) keys.insert(keys.end(), {"3", "2"});
        keys.insert(keys.end(), {c.a, c.b, "\r"});
        answers(keys);
        personality_test();
        EXPECT_TRUE(script_done());
        const Shot& s = shots.back();
        EXPECT_EQ(s.heading(), "Question  " + std::to_string(c.question) + " of 28");
        // Below the prompts; after a time-out the line goes on (no Enter).
        const std::string text = s.flat(10, 22);
        const size_t at = text.find("Please Re-Read Instructions. You have Exceed 5 Points per Question!");
        ASSERT_NE(at, std::string::npos);
        EXPECT_EQ(s.cell(10 + static_cast<int>(at) / 80, 1 + static_cast<int>(at) % 80).attr & 15, 12);
        EXPECT_EQ(get("jobix.dat"), before);
    }
}

// A short file's missing questions count nothing, also after a run that
// was abandoned with points in them.
TEST_F(Personality, ShortFileAfterAnAbandonedRun) {
    std::vector<std::string> keys = {"y"};
    for (int q = 1; q < 28; ++q) keys.insert(keys.end(), {"0", "5"});
    keys.insert(keys.end(), {"9", "9", "\r"});
    answers(keys);
    personality_test();
    ASSERT_TRUE(script_done());

    put("test.dat", crlf(questions(10)));
    shots.clear();
    answers(whole_run(10, "0", "0"));
    personality_test();
    EXPECT_TRUE(script_done());
    EXPECT_EQ(shots.size(), 1u + 20u + 3u);
    EXPECT_EQ(get("jobix.dat"), kOther + user_record("JANE SMITH", 1, 1, 1));
}

TEST_F(Personality, MoreThanFiftyQuestions) {
    put("test.dat", crlf(questions(60)));
    answers(whole_run(60, "2", "3"));
    personality_test();
    EXPECT_TRUE(script_done());
    EXPECT_EQ(shots[1 + 2 * 59].heading(), "Question  60 of 28");
    // Only the first 28 count.
    EXPECT_EQ(get("jobix.dat"), kOther + user_record("JANE SMITH", 2, 2, 2));
}

TEST_F(Personality, MissingQuestionFileIsARunTimeError) {
    std::filesystem::remove("test.dat");
    answers({"y"});
    try {
        personality_test();
        ADD_FAILURE() << "no error";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number, kErrFileNotFound);
    }
}

}  // namespace
}  // namespace jobix
