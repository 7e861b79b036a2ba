// The sysop's status line and help bar, read back from the virtual screen:
// exact columns, colours and number pictures, PCBoard and other sessions.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "display/status_line.h"
#include "fake_door.h"
#include "session/framework.h"
#include "session/session_record.h"

namespace jobix {
namespace {

// An 80-column row of blanks with texts laid in at 1-based columns.
std::string row_of(std::vector<std::pair<int, std::string>> texts) {
    std::string row(80, ' ');
    for (auto& [col, text] : texts) row.replace(col - 1, text.size(), text);
    return row;
}

class StatusLine : public FakeDoorTest<> {
protected:
    void SetUp() override {
        FakeDoorTest::SetUp();
        screen().set_cursor_visible(false);
        clock_at(14, 5, 30);
        fw.cur_row = 7;
        fw.cur_col = 12;
        // A PCBoard caller on node 3, in the door since 14:00, on since 13:30.
        sess.LocalDisplay = -1;
        sess.LocalMode = 0;
        sess.DropFileType = 1;
        sess.NodeNumber = 3;
        sess.ConnectBaud = "2400";
        sess.ErrorCorrected = 1;
        sess.UserFullName = "JOHN DOE";
        sess.DoorName = "JOBIX ";
        sess.DoorVersion = "1.0";
        sess.SysopNextFlag = "N";
        sess.LogonTime = "13:30";
        sess.LogonMinutes = 810;
        sess.DoorStartMinutes = 840;
        sess.TimeLeft = 60;
        sess.LastCallDate = "03-14-95";
        sess.SecurityLevel = 20;
        sess.TimesOn = 12;
        sess.Uploads = 3;
        sess.Downloads = 7;
        sess.AnsiEnabled = -1;
    }

    std::string row(int r) { return row_of(screen(), r); }
    uint8_t attr(int r, int c) { return screen().cell(r, c).attr; }
};

TEST_F(StatusLine, PcboardSession) {
    STATLINE();
    EXPECT_EQ(sess.MinutesUsed, 35);
    EXPECT_EQ(sess.TimeRemaining, 55);
    EXPECT_EQ(row(24), row_of({{1, "3 (2400E) JOHN DOE"}, {35, "JOBIX 1.0"}, {71, " 35"}, {74, "N13:30"}}));
    EXPECT_EQ(row(25), row_of({{1, "G"}, {3, "(03-14-95)"}, {15, "Sec(0)=20"}, {27, "Times On=12  Up:Dn=3:7"},
                               {60, "HOME=Help"}, {71, " 55"}, {75, "14:05"}}));
    EXPECT_EQ(attr(24, 1), 0x4E);   // the node number, yellow on red
    EXPECT_EQ(attr(24, 2), 0x4E);   // with its blank
    EXPECT_EQ(attr(24, 3), 0x70);
    EXPECT_EQ(attr(24, 74), 0xF0);  // the sysop flag blinks
    EXPECT_EQ(attr(24, 80), 0x70);
    EXPECT_EQ(attr(25, 80), 0x70);
    EXPECT_EQ(attr(23, 1), 0x07);   // the session's rows are left alone
    // The session's region, colour and cursor are back.
    EXPECT_EQ(screen().region_top(), 1);
    EXPECT_EQ(screen().region_bottom(), 23);
    EXPECT_EQ(screen().attr(), 0x0F);
    EXPECT_EQ(screen().cursor_row(), 7);
    EXPECT_EQ(screen().cursor_col(), 12);
    EXPECT_TRUE(screen().cursor_visible());
    EXPECT_EQ(fake.fake_console.take_written(), "");  // no stream of text, only cells
}

TEST_F(StatusLine, OtherDropFileLocalSession) {
    sess.DropFileType = 3;
    sess.LocalMode = 1;
    sess.ConnectBaud = "LOCAL";
    sess.NodeNumber = 12;
    sess.AnsiEnabled = 0;
    STATLINE();
    // No "E" in local mode, no sysop flag outside PCBoard; node 12 has no blank.
    EXPECT_EQ(row(24), row_of({{1, "12(LOCAL) JOHN DOE"}, {35, "JOBIX 1.0"}, {71, " 35"}, {75, "13:30"}}));
    EXPECT_EQ(row(25).substr(0, 1), "A");
    EXPECT_EQ(attr(24, 2), 0x4E);
    EXPECT_EQ(attr(24, 3), 0x70);
}

TEST_F(StatusLine, TimesOnPictures) {
    struct Case {
        int16_t times_on;
        std::string shown;
    } cases[] = {
        {5, "Times On= 5   Up:Dn="},
        {0, "Times On= 0   Up:Dn="},
        {12, "Times On=12  Up:Dn="},
        {123, "Times On=123  Up:Dn="},
        {1234, "Times On=1,234  Up:Dn="},
        {12345, "Times On=12,345  Up:Dn="},
    };
    for (const auto& c : cases) {
        sess.TimesOn = c.times_on;
        STATLINE();
        EXPECT_EQ(row(25).substr(26, c.shown.size()), c.shown) << c.times_on;
    }
}

TEST_F(StatusLine, MinuteCounterColumns) {
    struct Case {
        int16_t logon_minutes;  // the clock stands at 845
        std::string columns_70_to_73;
    } cases[] = {
        {1286, " 999"},  // 845 - 1286 + 1440
        {1285, "1000"},
        {845, "   0"},
    };
    for (const auto& c : cases) {
        sess.LogonMinutes = c.logon_minutes;
        STATLINE();
        EXPECT_EQ(row(24).substr(69, 4), c.columns_70_to_73) << c.logon_minutes;
    }
    sess.TimeLeft = 2000;
    STATLINE();
    EXPECT_EQ(row(25).substr(69, 4), "1995");
}

TEST_F(StatusLine, LongDoorNameStartsTwoPastTheCursor) {
    sess.UserFullName = "BARTHOLOMEW MONTGOMERY-SMITHERSON";
    sess.DoorName = "THE JOB INTERVIEW DOOR ";
    sess.DoorVersion = "v1.0";
    STATLINE();
    // The name ends in column 43, the cursor stands in 44: the door name at 46.
    std::string r = row(24);
    EXPECT_EQ(r.substr(2, 41), "(2400E) BARTHOLOMEW MONTGOMERY-SMITHERSON");
    EXPECT_EQ(r.substr(43, 2), "  ");
    EXPECT_EQ(r.substr(45, 23), "THE JOB INTERVIEW DOOR ");
}

TEST_F(StatusLine, HelpBarUnderPcboard) {
    sess.PrinterOn = -1;
    sess.CallerAlarm = 1;  // only -1 is on
    STATBAR();
    EXPECT_EQ(fw.help_bar_shown, 1);
    EXPECT_EQ(row(24), row_of({{1, "3 ALT-N = NEXT   ALT-X = DOS    \x18 = Time+   \x19 = Time-   \x1a = Level+   "
                                   "\x1b = Level-"}}));
    EXPECT_EQ(row(25), row_of({{1, " F3=Print[Y] F4=Page[N] F5=Shell F7=Alarm[N] F8=Dump F9=Display F10=Chat,Esc=End"}}));
    EXPECT_EQ(attr(24, 1), 0x4E);
    EXPECT_EQ(attr(25, 11), 0x70);
}

TEST_F(StatusLine, HelpBarSpelledOutElsewhere) {
    sess.DropFileType = 6;
    sess.NodeNumber = 1;
    sess.PageBell = -1;
    STATBAR();
    EXPECT_EQ(row(24), row_of({{1, "1  \x18 = Add Time     \x19 = Subtract Time     \x1a = Add Level     "
                             "\x1b = Subtract Level "}}));
    EXPECT_EQ(row(25).substr(9, 14), "[N] F4=Page[Y]");
}

TEST_F(StatusLine, HomeTwiceGivesTheStatusLineBack) {
    STATBAR();
    EXPECT_EQ(row(25).substr(0, 4), " F3=");
    fake.fake_clock.advance(60);
    STATBAR();
    EXPECT_EQ(fw.help_bar_shown, 0);
    EXPECT_EQ(row(25).substr(0, 1), "G");
    EXPECT_EQ(row(25).substr(74, 5), "14:06");
}

TEST_F(StatusLine, LocalScreenOffStillCountsAndFlips) {
    sess.LocalDisplay = 0;
    STATLINE();
    EXPECT_EQ(sess.TimeRemaining, 55);
    EXPECT_EQ(row(24), std::string(80, ' '));
    EXPECT_EQ(attr(24, 1), 0x07);
    STATBAR();
    EXPECT_EQ(fw.help_bar_shown, 1);
    STATBAR();
    EXPECT_EQ(fw.help_bar_shown, 0);
    EXPECT_EQ(row(25), std::string(80, ' '));
}

TEST_F(StatusLine, FinishSessionDrawsTheFirstStatusLine) {
    sess.UserFirstName = "";
    sess.ConnectBaud = "LOCAL";
    FINISHSESSION();
    EXPECT_EQ(sess.UserFirstName, "JOHN");
    EXPECT_EQ(sess.LocalMode, 1);
    EXPECT_EQ(sess.MinutesInDoor, 5);
    EXPECT_EQ(row(24).substr(0, 18), "3 (LOCAL) JOHN DOE");
}

}  // namespace
}  // namespace jobix
