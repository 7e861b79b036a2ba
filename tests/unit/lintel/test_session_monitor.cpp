// What `jobix who` is told about a session: node, caller, the kind of line,
// minutes left and seconds idle as the clock has them now, and what the
// caller does; asking changes nothing in the session.
#include <gtest/gtest.h>

#include "display/terminal_io.h"
#include "fake_door.h"
#include "lintel/session_monitor.h"
#include "session/conversions.h"

namespace jobix {
namespace {

class SessionStatus : public FakeDoorTest<> {
protected:
    void SetUp() override {
        FakeDoorTest::SetUp();
        clock_at(14, 30, 0);
        sess.NodeNumber = 4;
        sess.UserFullName = "JOHN DOE";
        sess.ComPort = 1;
        sess.TimeLeft = 60;
        sess.DoorStartMinutes = 14 * 60 + 20;  // ten minutes ago
        sess.SysopTimeAdjust = -5;             // five given
        fw.last_activity = CLOCKSECONDS() - 42;
    }
};

TEST_F(SessionStatus, TheNodeAsWhoListsIt) {
    fake.environment["LINTEL_COM1"] = "listen:127.0.0.1:2323";
    const SessionRecord before = sess;
    const NodeStatus s = session_status();
    EXPECT_EQ(s.node, 4);
    EXPECT_EQ(s.caller, "JOHN DOE");
    EXPECT_EQ(s.line, "listen");
    EXPECT_EQ(s.minutes_left, 55);
    EXPECT_EQ(s.idle_seconds, 42);
    EXPECT_EQ(s.activity, "start-up");
    EXPECT_EQ(sess.TimeRemaining, before.TimeRemaining);  // the record is left alone
    EXPECT_EQ(sess.CurrentMinutes, before.CurrentMinutes);
}

TEST_F(SessionStatus, LineKinds) {
    const struct {
        int16_t local_mode;
        const char* description;
        const char* kind;
    } cases[] = {
        {1, "stdio", "local"}, {0, "", "serial"},          {0, "stdio", "stdio"},
        {0, "fd:3,telnet", "fd"}, {0, "/dev/ttyUSB0", "serial"}, {0, "LISTEN:0.0.0.0:23", "listen"},
    };
    for (const auto& c : cases) {
        sess.LocalMode = c.local_mode;
        fake.environment["LINTEL_COM1"] = c.description;
        EXPECT_EQ(session_status().line, c.kind) << c.description;
    }
}

TEST_F(SessionStatus, AnActivityInsideAnotherGivesItBack) {
    fw.activity = "business menu";
    {
        const ActivityScope transfer("transfer");
        EXPECT_EQ(session_status().activity, "transfer");
    }
    EXPECT_EQ(session_status().activity, "business menu");
}

}  // namespace
}  // namespace jobix
