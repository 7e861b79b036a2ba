// When a waiting prompt must wake: seconds of the clock across midnight, and
// the next second in which the status line, the time limit, the inactivity
// limit or a line-refresh window falls due.
#include <gtest/gtest.h>

#include <cstdint>

#include "lintel/poll_wait.h"

namespace jobix {
namespace {

TEST(PollWait, ClockSecondsSince) {
    struct Case {
        int32_t then, now, seconds;
    } cases[] = {
        {100, 150, 50},
        {86390, 10, 20},     // across midnight
        {80000, 100, 6500},  // a long wait across midnight
        {7200, 3600, 0},     // the clock went back an hour
    };
    for (const Case& c : cases) EXPECT_EQ(clock_seconds_since(c.then, c.now), c.seconds) << c.then << " " << c.now;
}

TEST(PollWait, SecondsUntilDue) {
    constexpr int32_t kNoon = 43200;
    struct Case {
        const char* what;
        PromptTimes t;
        int32_t due;
    } cases[] = {
        {"next half-minute", {kNoon + 5, false, kNoon + 5, 0, kNoon + 5, 0, false}, 25},
        {"half-minute not yet drawn", {kNoon + 30, false, kNoon, 0, kNoon + 30, 0, false}, 0},
        {"drawn: the next half-minute", {kNoon + 30, true, kNoon, 0, kNoon + 30, 0, false}, 30},
        {"time limit", {kNoon + 5, false, kNoon - 170, 180, kNoon + 5, 0, false}, 6},
        {"negative limit", {kNoon + 5, false, kNoon - 170, -180, kNoon + 5, 0, false}, 6},
        {"limit past", {kNoon + 5, false, kNoon - 190, 180, kNoon + 5, 0, false}, 0},
        {"inactivity", {kNoon + 5, false, kNoon, 0, kNoon + 5 - 290, 0, false}, 11},
        {"inactivity, set limit", {kNoon + 5, false, kNoon, 0, kNoon + 5 - 100, 120, false}, 21},
        {"first refresh window", {kNoon + 1, false, kNoon, 0, kNoon - 40, 0, true}, 9},
        {"inside a window", {kNoon + 1, false, kNoon, 0, kNoon - 52, 0, true}, 0},
        {"second window", {kNoon + 1, false, kNoon, 0, kNoon - 99, 0, true}, 10},
        {"windows of a local session", {kNoon + 1, false, kNoon, 0, kNoon - 52, 0, false}, 29},
        {"the longest limit", {kNoon + 5, false, kNoon, INT32_MIN, kNoon + 5, 0, false}, 25},
        {"limit across midnight", {10, false, 86390, 30, 10, 0, false}, 11},
    };
    for (const Case& c : cases) EXPECT_EQ(seconds_until_due(c.t), c.due) << c.what;
}

}  // namespace
}  // namespace jobix
