// The session record's operations on the fake clock: local defaults, the
// steps after reading, and the time budget over midnight and at its limits.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "fake_door.h"
#include "session/conversions.h"
#include "session/session_ops.h"
#include "session/session_record.h"

namespace jobix {
namespace {

class SessionOps : public FakeDoorTest<> {
protected:
    void at(int hour, int minute, int second = 0) { clock_at(hour, minute, second); }
};

TEST_F(SessionOps, LocalDefaults) {
    at(14, 7, 33);
    LOCALDEFAULTS();
    EXPECT_EQ(sess.UserFullName, "SysOp");
    EXPECT_EQ(sess.UserFirstName, "SysOp");
    EXPECT_EQ(sess.TimeLeft, 999);
    EXPECT_EQ(sess.TimesOn, 1);
    EXPECT_EQ(sess.BbsName, "Local");
    EXPECT_EQ(sess.ComPort, 1);
    EXPECT_EQ(sess.LocalMode, 1);
    EXPECT_EQ(sess.NodeNumber, 1);
    EXPECT_EQ(sess.LocalDisplay, -1);
    EXPECT_EQ(sess.LogonTime, "14:07");
    EXPECT_EQ(sess.LogonMinutes, 847);
    EXPECT_EQ(sess.LastCallDate, "031595");
    EXPECT_EQ(sess.ConnectBaud, "LOCAL");
    EXPECT_EQ(sess.DteBaud, "LOCAL");
    EXPECT_EQ(sess.AnsiEnabled, -1);
    EXPECT_EQ(sess.ColorEnabled, -1);
    EXPECT_EQ(sess.SecurityLevel, 0);
    EXPECT_EQ(sess.DropFileType, 0);
}

TEST_F(SessionOps, FinishSessionRecord) {
    struct Case {
        const char* full;
        const char* first;
        const char* baud;
        const char* expected_first;
        int16_t local;
    } cases[] = {
        {"JOHN DOE", "", "2400", "JOHN", 0},
        {"MARY ANN LEE", "", "LOCAL", "MARY", 1},
        {"CHER", "", "LOCAL", "", 1},          // no blank: no first name
        {"JOHN DOE", "JACK", "14400", "JACK", 0},  // a given first name stays
        {"JOHN DOE", "", "Local", "JOHN", 0},  // only the exact "LOCAL" is local
        {"JOHN DOE", "", "LOCAL ", "JOHN", 0},
    };
    for (const auto& c : cases) {
        sess = SessionRecord{};
        sess.UserFullName = c.full;
        sess.UserFirstName = c.first;
        sess.ConnectBaud = c.baud;
        sess.LocalMode = c.local ? 0 : 1;  // whatever the reader set is overridden
        finish_session_record();
        EXPECT_EQ(sess.UserFirstName, c.expected_first) << c.full << "/" << c.baud;
        EXPECT_EQ(sess.LocalMode, c.local) << c.full << "/" << c.baud;
    }
}

TEST_F(SessionOps, TimeBudget) {
    struct Case {
        const char* door_start;
        const char* logon;
        const char* now;
        int16_t time_left, adjust;
        int16_t current, in_door, used, remaining;
    } cases[] = {
        // Past midnight: 1440 is added to the current minutes.
        {"23:50", "23:00", "00:10", 60, 0, 1450, 20, 70, 40},
        {"14:00", "13:30", "14:05", 60, 0, 845, 5, 35, 55},
        // Spent more than was left: 0, never negative.
        {"14:00", "14:00", "14:12", 10, 0, 852, 12, 12, 0},
        {"14:00", "14:00", "14:00", 30, 40, 840, 0, 0, 0},
        // Time+ three times: 15 minutes more.
        {"14:00", "14:00", "14:05", 30, -15, 845, 5, 5, 40},
        // Logged on before midnight, door started after it.
        {"00:05", "23:55", "00:20", 60, 0, 20, 15, 25, 45},
        // The int16 edge holds instead of wrapping negative.
        {"14:00", "14:00", "14:00", 32767, -5, 840, 0, 0, 32767},
    };
    for (const auto& c : cases) {
        sess = SessionRecord{};
        sess.DoorStartMinutes = CLOCKMINUTES(c.door_start);
        sess.LogonTime = c.logon;
        logon_from_text();
        sess.TimeLeft = c.time_left;
        sess.SysopTimeAdjust = c.adjust;
        std::string now = c.now;
        at(std::stoi(now.substr(0, 2)), std::stoi(now.substr(3, 2)), 30);
        TIMEBUDGET();
        SCOPED_TRACE(std::string(c.door_start) + " " + c.logon + " " + c.now);
        EXPECT_EQ(sess.CurrentMinutes, c.current);
        EXPECT_EQ(sess.MinutesInDoor, c.in_door);
        EXPECT_EQ(sess.MinutesUsed, c.used);
        EXPECT_EQ(sess.TimeRemaining, c.remaining);
    }
}

}  // namespace
}  // namespace jobix
