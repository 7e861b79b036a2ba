// The personality test's fixed parts: what a points answer is worth, the
// three scoring groups, and the six poles with their bullet lists (the
// interviews append the same bullets to every stored answer).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace jobix {

inline constexpr int kTestQuestions = 28;   // the scoring and the headings count this many
inline constexpr int16_t kLocTestFile = 1410;

// The answers as typed, A of question k in entry 2k - 1 and B in entry 2k.
// Entry 0 is unused; a run starts with every entry empty (worth 0).
using PointsList = std::array<std::string, 101>;

// A digit is its number, the time-out answer "-1" is -1, anything else 0.
int16_t points_value(std::string_view answer);

// True when the two answers together give more than the 5 points a
// question has to share.
bool points_exceed(std::string_view a_points, std::string_view b_points);

struct TestResults {
    int16_t personality1 = 0;  // 1 IntroVert, 2 ExtroVert
    int16_t personality2 = 0;  // 1 Intuitive, 2 Sensitive
    int16_t personality3 = 0;  // 1 Thinker, 2 Feeler
};

// The pole of each dichotomy from questions 1 to 28: the second pole only
// when its answers scored more, so a tie goes to the first.
TestResults score_points(const PointsList& points);

struct PoleDescription {
    std::string_view name;                     // "IntroVert"
    std::span<const std::string_view> bullets; // "* Like quiet for concentration", ...
};

// Dichotomy 1..3, result 1..2 (the stored value); anything else throws
// std::out_of_range, as it is a fault of ours, not of the caller.
const PoleDescription& pole_description(int dichotomy, int16_t result);

// "--- IntroVert", the heading the test shows.
std::string pole_short_heading(int dichotomy, int16_t result);
// "--- PERSONALITY #1: IntroVert", the heading an interview answer carries.
std::string pole_long_heading(int dichotomy, int16_t result);

}  // namespace jobix
