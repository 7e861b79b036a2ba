// TIMECHECK: inactivity at more than 300 seconds, the end of the caller's
// time, the close and reopen of a modem line in the idle windows (only the
// carrier test on lines that cannot go stale), and idle counts across
// midnight.
#include <string>

#include "input_fixture.h"
#include "lintel/time_check.h"

namespace jobix {
namespace {

class TimeCheck : public InputTest {
protected:
    // TIMECHECK with the last keystroke `idle` seconds ago; true when the
    // session ended.
    bool check_after(int32_t idle) {
        int32_t activity = clock_seconds() - idle;
        if (activity < 0) activity += 86400;
        return ends([&] { TIMECHECK(activity); });
    }
    bool sent(const std::string& text) { return line.output().find(text) != std::string::npos; }
};

TEST_F(TimeCheck, TimeoutText) {
    EXPECT_EQ(timeout_text(300), "Keyboard timeout after 5.0 minutes . . .");
    EXPECT_EQ(timeout_text(90), "Keyboard timeout after 1.50 minutes . . .");
}

TEST_F(TimeCheck, InactivityAndTimeLeft) {
    struct Case {
        int32_t idle;
        int16_t time_remaining;
        bool ends;
        const char* message;
    } cases[] = {
        {300, 60, false, nullptr},
        {301, 60, true, "Keyboard timeout after 5.0 minutes . . .\x1b[0m\a"},
        {0, 2, false, nullptr},
        {0, 1, true, "Sorry, but your time has expired!\x1b[0m\a"},
        {301, 1, true, "Keyboard timeout after"},  // idleness is told first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.idle);
        SCOPED_TRACE(c.time_remaining);
        ASSERT_EQ(COMOPEN(1, sess.IrqNumber, 0, 0, 0, 3, 0), 0);  // the last case's end closed it
        line.take_output();
        sess.TimeRemaining = c.time_remaining;
        EXPECT_EQ(check_after(c.idle), c.ends);
        if (c.message) {
            EXPECT_TRUE(sent(c.message)) << line.output();
        }
        if (c.idle > 300) {
            EXPECT_FALSE(sent("expired"));
        }
    }
}

TEST_F(TimeCheck, LineRefreshWindows) {
    line.modem_lines = true;
    struct Case {
        int32_t idle;
        bool refreshed;
    } cases[] = {
        {49, false}, {50, true}, {55, true}, {56, false}, {109, false}, {110, true}, {115, true}, {116, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.idle);
        const int opens = line.open_count();
        const double before = fake.fake_clock.monotonic();
        EXPECT_FALSE(check_after(c.idle));
        EXPECT_EQ(line.open_count() - opens, c.refreshed ? 1 : 0);
        EXPECT_EQ(fake.fake_clock.monotonic() - before > 1.9, c.refreshed) << "the wait of 2 between";
        EXPECT_TRUE(line.is_open());
        EXPECT_TRUE(carrier_event_armed());
    }
}

// A pty or a stream line is never closed in the windows: a BBS reading the
// pty's master would see the hang-up, a socket would be rebuilt. Its
// carrier is still tested there.
TEST_F(TimeCheck, LinesThatCannotGoStaleAreLeftOpen) {
    ASSERT_FALSE(line.modem_lines);
    const int opens = line.open_count();
    const double before = fake.fake_clock.monotonic();
    for (int32_t idle : {50, 52, 55, 110, 113, 115}) {
        SCOPED_TRACE(idle);
        EXPECT_FALSE(check_after(idle));
        EXPECT_TRUE(line.is_open());
        EXPECT_TRUE(carrier_event_armed());
    }
    EXPECT_EQ(line.open_count(), opens);
    EXPECT_EQ(line.refresh_count, 0);
    EXPECT_DOUBLE_EQ(fake.fake_clock.monotonic(), before) << "no wait between close and open";
    line.hang_up();
    fake.fake_console.take_written();
    EXPECT_TRUE(check_after(52));
    EXPECT_NE(fake.fake_console.take_written().find("Carrier lost ..."), std::string::npos);
}

TEST_F(TimeCheck, NoRefreshInALocalSession) {
    local_session();
    const int opens = line.open_count();
    for (int32_t idle : {50, 52, 110, 115}) EXPECT_FALSE(check_after(idle));
    EXPECT_EQ(line.open_count(), opens);
}

TEST_F(TimeCheck, RefreshThatFindsNoCaller) {
    struct Case {
        const char* what;
        int16_t fossil;
        bool modem, hung_up, fail_open;
        const char* local_text;
    } cases[] = {
        {"carrier gone", 0, true, true, false, "Carrier lost ..."},
        {"carrier gone, no modem lines", 0, false, true, false, "Carrier lost ..."},
        {"line will not open", 0, true, false, true, "Carrier lost ..."},
        {"driver gone", 1, true, false, true, "Fossil driver not initialized!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fake.line = std::make_shared<MemoryLine>();
        MemoryLine& l = *fake.line;
        l.modem_lines = c.modem;
        sess.UseFossil = c.fossil;
        ASSERT_EQ(COMOPEN(1, fw.fossil_status, 0, 0, 0, 3, c.fossil), 0);
        arm_carrier_event(true);
        if (c.hung_up) l.hang_up();
        l.fail_open = c.fail_open;
        fake.fake_console.take_written();
        EXPECT_TRUE(check_after(52));
        const std::string shown = fake.fake_console.take_written();
        EXPECT_NE(shown.find(c.local_text), std::string::npos) << shown;
    }
}

TEST_F(TimeCheck, IdleAcrossMidnight) {
    struct Case {
        int hour, minute, second;  // now; the last key was at 23:59:50
        bool ends;
    } cases[] = {
        {0, 4, 50, false},  // 300 seconds
        {0, 4, 51, true},   // 301
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.second);
        local_session();
        set_clock(c.hour, c.minute, c.second);
        sess.TimeRemaining = 60;
        int32_t activity = 23 * 3600 + 59 * 60 + 50;
        EXPECT_EQ(ends([&] { TIMECHECK(activity); }), c.ends);
    }
}

TEST_F(TimeCheck, ClockSetBackIsNoIdleness) {
    local_session();
    int32_t activity = clock_seconds() + 3600;  // summer time just ended
    EXPECT_FALSE(ends([&] { TIMECHECK(activity); }));
}

}  // namespace
}  // namespace jobix
