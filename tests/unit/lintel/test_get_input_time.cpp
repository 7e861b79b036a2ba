// GETINPUT against the clock: the time limit counted from the start of the
// call, the status line once per half-minute, waits that sleep until
// something falls due, both across midnight, and silence counted on across
// prompts whose time limit ran out.
#include <stdexcept>
#include <string>

#include "input_fixture.h"
#include "lintel/input.h"

namespace jobix {
namespace {

using GetInputTime = InputTest;

// The sysop's bottom rows carry a mark that only a redraw removes.
constexpr char kMark = '#';

TEST_F(GetInputTime, LimitCountsFromTheStartOfTheCall) {
    for (int32_t limit : {180, -180}) {
        SCOPED_TRACE(limit);
        local_session();
        set_clock(12, 0, 5);
        const int32_t start = clock_seconds();
        // One key a minute: the caller is busy, but the call still ends.
        for (int i = 0; i < 3; ++i)
            then([this] {
                fake.fake_clock.advance(60);
                fake.fake_console.push_key("x");
            });
        ask(10, 1, limit);
        EXPECT_EQ(fw.last_answer, "-1");
        EXPECT_EQ(clock_seconds() - start, 181);
    }
}

TEST_F(GetInputTime, StatusLineOncePerHalfMinuteWithoutSpinning) {
    local_session();
    set_clock(12, 0, 5);
    int redraws = 0;
    bool typed_in_half_minute = false;
    screen().put(25, 1, std::string(1, kMark), 0x70);
    fake.on_idle = [&] {
        ++waits;
        if (screen().cell(25, 1).ch != kMark) ++redraws;
        screen().put(25, 1, std::string(1, kMark), 0x70);
        // Keys within the redraw's own second do not redraw it again.
        if (clock_seconds() % 30 == 0 && !typed_in_half_minute) {
            typed_in_half_minute = true;
            sysop_types("abc");
        }
    };
    ask(10, 0, 100);  // 12:00:05 to 12:01:46
    EXPECT_EQ(fw.last_answer, "-1");
    EXPECT_EQ(redraws, 3);  // 12:00:30, 12:01:00, 12:01:30
    EXPECT_LT(waits, 20);   // a few wakes, not a busy loop
}

// Waiting, the prompt wakes just after the clock's second turns, whatever
// the fraction of a second it started in: once per half-minute, and once
// when the limit runs out.
TEST_F(GetInputTime, AnIdlePromptWakesOncePerHalfMinute) {
    local_session();
    set_clock(12, 0, 5);
    fake.fake_clock.advance(0.7);
    int wakes = 0;
    fake.on_idle = [&] { ++wakes; };
    ask(10, 0, 200);  // 12:00:05.7 to 12:03:26
    EXPECT_EQ(fw.last_answer, "-1");
    EXPECT_EQ(wakes, 7);  // six half-minutes, then the limit
}

TEST_F(GetInputTime, LimitAcrossMidnight) {
    local_session();
    set_clock(23, 59, 30);
    ask(10, 1, 60);
    EXPECT_EQ(fw.last_answer, "-1");
    EXPECT_EQ(clock_seconds(), 31);  // 00:00:31
}

// A caller's cursor key is no keystroke: the idle count goes on from the
// start of the prompt and the session ends 301 seconds after it.
TEST_F(GetInputTime, EscapeSequenceIsNoActivity) {
    const double start = fake.fake_clock.monotonic();
    then([this] {
        fake.fake_clock.advance(200);
        line.type("\x1b[A");
    });
    EXPECT_TRUE(ends([this] { ask(10, 1); }));
    const double elapsed = fake.fake_clock.monotonic() - start;
    EXPECT_GT(elapsed, 301);
    EXPECT_LT(elapsed, 310);  // the timeout's own pause of 3 included
    EXPECT_NE(line.output().find("Keyboard timeout after 5.0 minutes . . ."), std::string::npos);
}

// An idle remote caller's prompt sleeps through the line-refresh windows
// on a line that is not reopened there (a pty, a socket), and wakes in
// them for a modem line, which the refresh reopens.
TEST_F(GetInputTime, IdleThroughTheRefreshWindowsWithoutSpinning) {
    for (bool modem : {false, true}) {
        SCOPED_TRACE(modem ? "modem line" : "pty or socket");
        line.modem_lines = modem;
        fw.idle_since_time_out = 0;  // a caller who has just typed
        waits = 0;
        const int opens = line.open_count();
        fake.on_idle = [this] {
            if (++waits > 100) throw std::runtime_error("the prompt spins");
        };
        ask(10, 1, 120);
        EXPECT_EQ(fw.last_answer, "-1");
        EXPECT_LT(waits, 30);
        EXPECT_EQ(line.open_count() > opens, modem);
    }
}

// A menu asks again each time its limit runs out; the caller who walked
// away is still timed out 300 seconds after the last key, not never. A key
// in between starts the count again.
TEST_F(GetInputTime, ATimeLimitRunningOutIsNoActivity) {
    struct Case {
        const char* what;
        double key_after;  // seconds into the first prompt; negative: none
        double ends_after;
        int prompts;
    } cases[] = {
        {"silent", -1, 301, 2},
        {"a key at 100 s", 100, 401, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        line.take_output();
        const double start = fake.fake_clock.monotonic();
        if (c.key_after >= 0)
            then([&] {
                fake.fake_clock.advance(c.key_after);
                line.type("x");
            });
        int prompts = 0;
        EXPECT_TRUE(ends([&] {
            for (;;) {
                ++prompts;
                ask(1, 0, 180);
                ASSERT_EQ(fw.last_answer, "-1");
            }
        }));
        const double elapsed = fake.fake_clock.monotonic() - start;
        EXPECT_GE(elapsed, c.ends_after);
        EXPECT_LT(elapsed, c.ends_after + 9);  // the timeout's pause and the farewell included
        EXPECT_EQ(prompts, c.prompts);
        EXPECT_NE(line.output().find("Keyboard timeout after 5.0 minutes . . ."), std::string::npos);
        ASSERT_EQ(COMOPEN(1, sess.IrqNumber, 0, 0, 0, 3, 0), 0);  // the end closed it
    }
}

}  // namespace
}  // namespace jobix
