// The block an answering appends to the answer file, line for line as the
// file's readers expect it, and the profile sections that each result adds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/interviews.h"
#include "text_lines.h"

namespace jobix {
namespace {

const std::string kMinus(76, '-');
const std::string kEquals(76, '=');

const std::vector<std::string> kExtroVert = {
    "--- PERSONALITY #1: ExtroVert",
    "* Like variety and action",
    "* Dislike complicated procedures",
    "* Good at greeting people",
    "* Impatient with long, slow jobs",
    "* Interested in results; getting the job done",
    "* Do not mind telephone interruptions",
    "* Act quickly, sometimes without thinking",
    "* Like to have people around",
    "* Usually communicate well",
};
const std::vector<std::string> kIntuitive = {
    "--- PERSONALITY #2: Intuitive",
    "* Like solving new problems",
    "* Dislike doing the same thing over again",
    "* Enjoy learning new skill more than using it",
    "* Work in spurts with slack periods",
    "* Frequently jump to conclusions",
    "* Patient with complicated situations",
    "* Impatient with routine details",
    "* Follow good or bad inspirations",
    "* Tend to make errors of fact",
    "* Dislike taking time for precision work",
};
const std::vector<std::string> kFeeler = {
    "--- PERSONALITY #3: Feeler",
    "* Aware of other's feelings",
    "* Enjoy pleasing others",
    "* Disturbed by office feuds",
    "* Decisions influenced  by likes/dislikes",
    "* Need occasional praise",
    "* Dislike telling others unpleasant things",
    "* Relate well to most people",
    "* Tend to be sympathetic/empathetic",
};

TEST(AnswerBlock, LineForLine) {
    const std::vector<AnsweredQuestion> answered = {
        {"Why do you want to work here?", {"Because.", "", "-1", "  indented", std::string(79, 'x')}},
        {"", {"", "", "", "", "^not a marker^"}},
    };
    const std::string block = answer_block({1995, 3, 5, 4, 5, 9}, "Jane Caller", answered, {"JANE CALLER", 2, 1, 2});
    EXPECT_EQ(block, crlf(std::vector<std::string>{kMinus, "03-05-1995 04:05:09", "Jane Caller", kMinus,
                                                   "Why do you want to work here?", "Because.", "", "-1",
                                                   "  indented", std::string(79, 'x'), "", "", "", "", "",
                                                   "^not a marker^", kEquals, " Answers from Personality Test"} +
                     kExtroVert + kIntuitive + kFeeler));
}

TEST(AnswerBlock, NoQuestionsStillCarriesWhoAndTheProfile) {
    EXPECT_EQ(answer_block({2001, 12, 31, 23, 59, 58}, "Bob", {}, {"BOB", 2, 0, 0}),
              crlf(std::vector<std::string>{kMinus, "12-31-2001 23:59:58", "Bob", kMinus, kEquals,
                                            " Answers from Personality Test"} +
                   kExtroVert));
}

TEST(AnswerBlock, EachResultOfOneOrTwoAddsItsSection) {
    struct Case {
        int16_t p1, p2, p3;
        std::vector<std::string> lines;
    } cases[] = {
        {2, 1, 2, kExtroVert + kIntuitive + kFeeler},
        {2, 0, 0, kExtroVert},
        {0, 1, 0, kIntuitive},
        {3, -1, 2, kFeeler},
        {0, 0, 0, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(profile_lines({"X", c.p1, c.p2, c.p3}), c.lines) << c.p1 << c.p2 << c.p3;

    // The other three poles: their headings, in order, with 9, 10 and 8 bullets.
    const std::vector<std::string> lines = profile_lines({"X", 1, 2, 1});
    ASSERT_EQ(lines.size(), 30u);
    EXPECT_EQ(lines[0], "--- PERSONALITY #1: IntroVert");
    EXPECT_EQ(lines[1], "* Like quiet for concentration");
    EXPECT_EQ(lines[10], "--- PERSONALITY #2: Sensitive");
    EXPECT_EQ(lines[11], "* Dislike new problems unless there are standard procedures to solve them");
    EXPECT_EQ(lines[21], "--- PERSONALITY #3: Thinker");
    EXPECT_EQ(lines[29], "* May seem hard-hearted");
}

}  // namespace
}  // namespace jobix
