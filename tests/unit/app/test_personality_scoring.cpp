// The test's arithmetic: what one key is worth, the 5-point check, which
// questions decide which dichotomy, ties, and the poles' headings.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/personality_test.h"

namespace jobix {
namespace {

TEST(PersonalityPoints, OneKeyEach) {
    const std::map<std::string, int> cases = {
        {"0", 0}, {"3", 3}, {"9", 9}, {"a", 0}, {"Z", 0}, {" ", 0}, {"", 0}, {"-1", -1}, {"+", 0}, {"\x1b", 0},
    };
    for (const auto& [key, value] : cases) EXPECT_EQ(points_value(key), value) << "[" << key << "]";
}

TEST(PersonalityPoints, MoreThanFiveIsRefused) {
    struct Case {
        const char *a, *b;
        bool refused;
    } cases[] = {
        {"3", "2", false}, {"5", "0", false}, {"0", "0", false}, {"5", "1", true}, {"9", "", true},
        {"9", "x", true},  {"a", "5", false}, {"-1", "6", false}, {"-1", "7", true}, {"6", "-1", false},
    };
    for (const auto& c : cases) EXPECT_EQ(points_exceed(c.a, c.b), c.refused) << c.a << "/" << c.b;
}

// Every question 0/0 but the one given.
PointsList one_question(int question, const char* a, const char* b) {
    PointsList p{};
    p[2 * question - 1] = a;
    p[2 * question] = b;
    return p;
}

TEST(PersonalityScoring, GroupsAndTies) {
    struct Case {
        const char* name;
        PointsList points;
        TestResults expected;
    } cases[] = {
        {"all empty: ties give the first poles", PointsList{}, {1, 1, 1}},
        {"question 1 counts for the first group", one_question(1, "0", "1"), {2, 1, 1}},
        {"question 10 still the first group", one_question(10, "0", "1"), {2, 1, 1}},
        {"question 11 opens the second", one_question(11, "0", "1"), {1, 2, 1}},
        {"question 19 closes it", one_question(19, "0", "1"), {1, 2, 1}},
        {"question 20 opens the third", one_question(20, "0", "1"), {1, 1, 2}},
        {"question 28 closes it", one_question(28, "0", "1"), {1, 1, 2}},
        {"question 29 is not counted", one_question(29, "0", "5"), {1, 1, 1}},
        {"A ahead stays first", one_question(15, "3", "2"), {1, 1, 1}},
        {"a time-out counts -1", one_question(5, "-1", "0"), {2, 1, 1}},
        {"a letter counts 0", one_question(25, "0", "x"), {1, 1, 1}},
    };
    for (const auto& c : cases) {
        const TestResults r = score_points(c.points);
        EXPECT_EQ(r.personality1, c.expected.personality1) << c.name;
        EXPECT_EQ(r.personality2, c.expected.personality2) << c.name;
        EXPECT_EQ(r.personality3, c.expected.personality3) << c.name;
    }

    // Sums over a group, not the last question: 1/0 nine times beats 0/5 once.
    PointsList p{};
    for (int q = 1; q <= 9; ++q) p[2 * q - 1] = "1";
    p[20] = "5";
    EXPECT_EQ(score_points(p).personality1, 1);
    p[18] = "5";  // B of question 9 as well: 9 against 10
    EXPECT_EQ(score_points(p).personality1, 2);
}

TEST(PersonalityPoles, Headings) {
    struct Case {
        int dichotomy;
        int16_t result;
        const char *short_heading, *long_heading;
        size_t bullets;
    } cases[] = {
        {1, 1, "--- IntroVert", "--- PERSONALITY #1: IntroVert", 9},
        {1, 2, "--- ExtroVert", "--- PERSONALITY #1: ExtroVert", 9},
        {2, 1, "--- Intuitive", "--- PERSONALITY #2: Intuitive", 10},
        {2, 2, "--- Sensitive", "--- PERSONALITY #2: Sensitive", 10},
        {3, 1, "--- Thinker", "--- PERSONALITY #3: Thinker", 8},
        {3, 2, "--- Feeler", "--- PERSONALITY #3: Feeler", 8},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pole_short_heading(c.dichotomy, c.result), c.short_heading);
        EXPECT_EQ(pole_long_heading(c.dichotomy, c.result), c.long_heading);
        EXPECT_EQ(pole_description(c.dichotomy, c.result).bullets.size(), c.bullets) << c.short_heading;
    }
    EXPECT_THROW(pole_description(1, 0), std::out_of_range);
    EXPECT_THROW(pole_description(4, 1), std::out_of_range);
}

}  // namespace
}  // namespace jobix
