// The clock's DOS texts, the PC timer's ticks, and the real clock's basics.
#include <gtest/gtest.h>

#include "platform/real_clock.h"

namespace jobix {
namespace {

TEST(ClockTexts, DosDateAndTimeForms) {
    struct Case {
        DateTime t;
        const char* date;
        const char* time;
    } cases[] = {
        {{1995, 3, 15, 14, 5, 9}, "03-15-1995", "14:05:09"},
        {{2024, 12, 31, 23, 59, 59}, "12-31-2024", "23:59:59"},
        {{2000, 1, 1, 0, 0, 0}, "01-01-2000", "00:00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(date_text(c.t), c.date);
        EXPECT_EQ(time_text(c.t), c.time);
    }
}

TEST(ClockTexts, TicksOfDayCountThePcTimer) {
    struct Case {
        int h, m, s;
        long ticks;
    } cases[] = {
        {0, 0, 0, 0},
        {0, 0, 1, 18},  // 18.2065 ticks a second
        {0, 1, 0, 1092},
        {12, 0, 0, 786520},
        {23, 59, 59, 1573021},  // the counter wraps at 0x1800B0
    };
    for (const auto& c : cases) EXPECT_EQ(ticks_of_day(DateTime{1995, 1, 1, c.h, c.m, c.s}), c.ticks);
}

TEST(RealClock, LocalTimeAndAMonotonicCount) {
    RealClock clock;
    DateTime now = clock.now();
    EXPECT_GE(now.year, 2000);
    EXPECT_TRUE(now.month >= 1 && now.month <= 12);
    EXPECT_TRUE(now.hour >= 0 && now.hour <= 23);
    double a = clock.monotonic();
    clock.sleep(0);   // returns at once
    clock.sleep(-1);  // so does a negative pause
    EXPECT_GE(clock.monotonic(), a);
}

}  // namespace
}  // namespace jobix
