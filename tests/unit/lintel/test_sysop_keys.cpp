// The sysop's keys at a prompt, pressed on the local keyboard: what each
// changes in the session and shows on the status line or help bar.
#include <functional>
#include <string>

#include "input_fixture.h"

namespace jobix {
namespace {

class SysopKeys : public InputTest {
protected:
    // Presses the extended keys, then Enter, at an application prompt.
    void press(std::initializer_list<int> scans) {
        for (int scan : scans) fake.fake_console.push_extended(scan);
        fake.fake_console.push_key("\r");
        ask(10, 1);
    }
};

constexpr int kUp = 0x48, kDown = 0x50, kLeft = 0x4B, kRight = 0x4D, kHome = 0x47;
constexpr int kF3 = 0x3D, kF4 = 0x3E, kF5 = 0x3F, kF7 = 0x41, kF8 = 0x42, kF9 = 0x43, kF10 = 0x44;
constexpr int kAltX = 0x2D, kAltN = 0x31;

TEST_F(SysopKeys, KeysThatChangeTheSession) {
    struct Case {
        const char* what;
        int16_t drop_file_type;
        std::initializer_list<int> keys;
        int row, col;
        std::string shown;  // on the sysop's rows afterwards
        std::function<bool()> check;
    } cases[] = {
        {"Up gives 5 minutes", 3, {kUp}, 25, 71, "125", [] { return sess.SysopTimeAdjust == -5; }},
        {"Down takes 10", 3, {kDown, kDown}, 25, 71, "110", [] { return sess.SysopTimeAdjust == 10; }},
        {"Left lowers the level", 3, {kLeft}, 25, 15, "Sec(0)=19 ", [] { return sess.SecurityLevel == 19; }},
        {"Right raises it", 3, {kRight, kRight}, 25, 15, "Sec(0)=22 ", [] { return sess.SecurityLevel == 22; }},
        {"Home shows the help bar", 3, {kHome}, 25, 1, " F3=Print[N]", [] { return fw.help_bar_shown == 1; }},
        {"Home twice: status line", 3, {kHome, kHome}, 25, 60, "HOME=Help", [] { return fw.help_bar_shown == 0; }},
        {"F3 printer on, in the help bar", 3, {kF3}, 25, 2, "F3=Print[Y]", [] { return sess.PrinterOn == -1; }},
        {"F3 twice: off", 3, {kF3, kF3}, 25, 2, "F3=Print[N]", [] { return sess.PrinterOn == 0; }},
        {"F4 page bell", 3, {kF4}, 25, 14, "F4=Page[Y]", [] { return sess.PageBell == -1; }},
        {"F7 caller alarm", 3, {kF7}, 25, 34, "F7=Alarm[Y]", [] { return sess.CallerAlarm == -1; }},
        {"Alt-X under PCBoard", 1, {kAltX}, 24, 74, "X", [] { return sess.SysopNextFlag == "X"; }},
        {"Alt-X twice", 1, {kAltX, kAltX}, 24, 74, " ", [] { return sess.SysopNextFlag == " "; }},
        {"Alt-N after Alt-X", 2, {kAltX, kAltN}, 24, 74, "N", [] { return sess.SysopNextFlag == "N"; }},
        {"Alt-N elsewhere does nothing", 3, {kAltN}, 24, 74, "", [] { return sess.SysopNextFlag.empty(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sess.SysopTimeAdjust = 0;
        sess.SecurityLevel = 20;
        sess.PrinterOn = sess.PageBell = sess.CallerAlarm = 0;
        sess.SysopNextFlag.clear();
        sess.DropFileType = c.drop_file_type;
        fw.help_bar_shown = 0;
        press(c.keys);
        EXPECT_EQ(fw.last_answer, "");
        EXPECT_TRUE(c.check());
        EXPECT_EQ(local_row(c.row).substr(c.col - 1, c.shown.size()), c.shown);
    }
}

TEST_F(SysopKeys, CallersKeysAreNeverSysopKeys) {
    line.type("\x1b[A\x1b\r");  // the caller's Up and Esc
    chat_active = 1;
    ask(10, 1);
    EXPECT_EQ(fw.last_answer, "");
    EXPECT_EQ(sess.SysopTimeAdjust, 0);
}

TEST_F(SysopKeys, EscEndsAChatLineOnly) {
    sysop_types("ab\x1b");
    chat_active = 1;
    ask(0, 1);
    EXPECT_EQ(fw.last_answer, "\x1b");
    chat_active = 0;
    sysop_types("ab\x1b\r");
    ask(0, 1);
    EXPECT_EQ(fw.last_answer, "ab");
}

TEST_F(SysopKeys, F8EndsTheSessionWithTheFarewell) {
    sess.DoorName = "JOBIX";
    sysop_types("ab");
    fake.fake_console.push_extended(kF8);
    EXPECT_TRUE(ends([this] { ask(10, 1); }));
    const std::string sent = line.output();
    const size_t told = sent.find("The sysop has ended your session.");
    ASSERT_NE(told, std::string::npos) << "the caller is told why, first";
    EXPECT_NE(sent.find("Thank you for using", told), std::string::npos);
}

TEST_F(SysopKeys, F9SwitchesTheLocalDisplay) {
    fw.cur_row = 5;
    fw.cur_col = 1;
    fake.fake_console.push_extended(kF9);
    sysop_types("hi");
    then([this] {
        EXPECT_EQ(sess.LocalDisplay, 0);
        EXPECT_EQ(local_row(5), std::string(80, ' ')) << "the typing is not shown locally";
        EXPECT_EQ(local_row(25), std::string(80, ' '));
        EXPECT_FALSE(screen().cursor_visible());
        EXPECT_EQ(row_of(caller_screen(), 5).substr(0, 2), "hi");
        fake.fake_console.push_extended(kF9);
        sysop_types("!\r");
    });
    ask(10, 0);
    EXPECT_EQ(fw.last_answer, "hi!");
    EXPECT_EQ(sess.LocalDisplay, -1);
    EXPECT_EQ(local_row(25).substr(59, 9), "HOME=Help");
    EXPECT_EQ(local_row(5).substr(0, 3), "  !") << "on again, new output only";
}

TEST_F(SysopKeys, ShellAndChatGiveTheAnswerBack) {
    struct Case {
        int key;
        std::string during;  // what the sysop does inside, then Enter for the pause
        std::string caller_sees;
    } cases[] = {
        {kF5, "\r", "I'm back. Thanks for waiting!"},
        {kF10, "hello\r\x1b\r", "Sysop CHAT active at 12:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        line.take_output();
        sysop_types("ab");
        fake.fake_console.push_extended(c.key);
        sysop_types(c.during + "c\r");
        ask(10, 0);
        EXPECT_EQ(fw.last_answer, "abc");
        EXPECT_NE(line.output().find(c.caller_sees), std::string::npos);
        EXPECT_EQ(sess.SysopTimeAdjust, 0);
    }
    EXPECT_EQ(fake.shells_run, 1);
}

TEST_F(SysopKeys, NoSecondChatInsideAChat) {
    chat_active = 1;
    fake.fake_console.push_extended(kF10);
    sysop_types("\x1b");
    ask(0, 1);
    EXPECT_EQ(fw.last_answer, "\x1b");
    EXPECT_EQ(line.output().find("Sysop CHAT"), std::string::npos);
}

}  // namespace
}  // namespace jobix
