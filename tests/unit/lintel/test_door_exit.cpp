// DOOREXIT on the fake platform: the farewell with and without ANSI, the
// write-back chosen by DropFileType, the log line for an error the program
// went on after, and the carrier lost while the farewell is sent.
#include <gtest/gtest.h>

#include "lintel/door_exit.h"
#include "lintel_fixture.h"

namespace jobix {
namespace {

TEST(FarewellPad, HalvesGoToTheEvenNumber) {
    struct Case {
        size_t length;
        int pad;
    } cases[] = {
        {51, 14},  // 14.5
        {49, 16},  // 15.5
        {35, 22},  // 22.5
        {50, 15},
        {78, 1},
        {0, 40},
    };
    for (const Case& c : cases) EXPECT_EQ(farewell_pad(c.length), c.pad) << c.length;
}

TEST(ExitLogLine, NumbersWithTheirBlanks) {
    EXPECT_EQ(exit_log_line(53, 120, {1995, 3, 15, 14, 2, 11}),
              "Lintel: ERROR #  53  AT LINE  120  ON 03-15-1995 AT 14:02:11\r\n");
    EXPECT_EQ(exit_log_line(5, 0, {2001, 12, 1, 9, 5, 7}),
              "Lintel: ERROR #  5  AT LINE  0  ON 12-01-2001 AT 09:05:07\r\n");
}

class DoorExit : public LintelTest {
protected:
    // A remote caller on port 1, the door's name as the application sets it.
    void SetUp() override {
        LintelTest::SetUp();
        sess.DoorName = "Marlwick's Online Interviewer ";
        sess.BbsName = "  The Labs ";
        ASSERT_EQ(open_remote_line(), 0);
    }
    int exit_with(const std::string& choice) {
        return ends_with_code([&] { DOOREXIT(choice); });
    }
};

// Without ANSI the two lines are centred by hand, the pad's halves going to
// the even number: the door's name has 30 characters, so 15 blanks before
// the thanks; 22 (not 23) before the BBS line.
TEST_F(DoorExit, FarewellWithoutAnsiIsPaddedText) {
    sess.DropFileType = 5;
    EXPECT_EQ(exit_with("y"), 0);
    EXPECT_EQ(line.output(), "\r\n" + std::string(15, ' ') +
                                 "Thank you for using Marlwick's Online Interviewer \r\n\r\n" +
                                 std::string(22, ' ') + "Please wait while The Labs reloads. \r\n");
    EXPECT_FALSE(line.is_open());
}

TEST_F(DoorExit, FarewellWithAnsiIsCentredInColour) {
    sess.AnsiEnabled = -1;
    sess.ColorEnabled = -1;
    sess.DropFileType = 5;
    EXPECT_EQ(exit_with("Y"), 0);
    VirtualScreen caller;
    caller.feed(line.output());
    struct Expected {
        std::string text;
        int colour, col;  // CPRINT centres what is visible: (80 - length) \ 2
    } lines[] = {
        {"Thank you for using Marlwick's Online Interviewer ", 14, 15},
        {"Please wait while The Labs reloads.", 11, 22},
    };
    for (const Expected& e : lines) {
        SCOPED_TRACE(e.text);
        bool found = false;
        for (int r = 1; r <= 23 && !found; ++r) {
            std::string s;
            for (int c = 1; c <= 80; ++c) s.push_back(static_cast<char>(caller.cell(r, c).ch));
            if (s.find(e.text) == std::string::npos) continue;
            found = true;
            EXPECT_EQ(static_cast<int>(s.find(e.text)) + 1, e.col);
            EXPECT_EQ(caller.cell(r, e.col).attr & 0x0F, e.colour);
        }
        EXPECT_TRUE(found);
    }
}

TEST_F(DoorExit, ChoiceNSaysNothing) {
    sess.DropFileType = 5;
    EXPECT_EQ(exit_with("N"), 0);
    EXPECT_EQ(line.output(), "");
}

// Each type code hands the session back through its own writer; 5, 9 and
// 11 write nothing; any other code shows the write error and still ends well.
TEST_F(DoorExit, WriteBackByDropFileType) {
    struct Case {
        int16_t type;
        bool written;
        bool error_shown;
    } cases[] = {
        {3, true, false},
        {5, false, false},
        {9, false, false},
        {11, false, false},  // DOOR32.SYS: hosts never read it back
        {0, false, true},
        {12, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        std::filesystem::remove(dir + "/DOOR.SYS");
        sess.DropFileType = c.type;
        sess.DropFilePath = "DOOR.SYS";
        sess.UserFullName = "JOHN DOE";
        fake.fake_console.beeps = 0;
        const double start = now();
        EXPECT_EQ(exit_with("N"), 0);
        EXPECT_EQ(exists("DOOR.SYS"), c.written);
        EXPECT_EQ(row(20).find("Error writing System File!!") == 19, c.error_shown) << row(20);
        EXPECT_EQ(screen().cell(8, 20).ch == '#', c.error_shown);
        EXPECT_EQ(fake.fake_console.beeps, c.error_shown ? 1 : 0);
        EXPECT_NEAR(now() - start, c.error_shown ? 72 / 18.2 : 0.0, 1e-9);  // a wait of 4
        fake.fake_console.write("\x1b[2J");
    }
}

TEST_F(DoorExit, LocalCommandLineWritesNothingBack) {
    command_tail = "LOCAL";
    sess.DropFileType = 3;
    sess.DropFilePath = "DOOR.SYS";
    EXPECT_EQ(exit_with("Y"), 0);
    EXPECT_FALSE(exists("DOOR.SYS"));
    EXPECT_NE(screen_text().find("Returning you to DOS"), std::string::npos);
    EXPECT_EQ(screen_text().find("Thank you"), std::string::npos);
}

TEST_F(DoorExit, ErrorTheProgramWentOnAfterIsLogged) {
    sess.DropFileType = 5;
    put("LINTEL.ERR", "an earlier line\r\n");
    EXPECT_EQ(exit_with("N"), 0);
    EXPECT_EQ(get("LINTEL.ERR"), "an earlier line\r\n");  // nothing pending: nothing added

    note_handled_error(53, 120);
    EXPECT_EQ(exit_with("N"), 0);
    EXPECT_EQ(get("LINTEL.ERR"),
              "an earlier line\r\nLintel: ERROR #  53  AT LINE  120  ON 03-15-1995 AT 14:02:11\r\n");
}

// The caller hangs up while the farewell goes out: the carrier-lost path
// ends the session, and the write-back runs once, in that path.
TEST_F(DoorExit, CarrierLostDuringTheFarewellWritesBackOnce) {
    sess.DropFileType = 12;  // its write-back beeps, so each attempt counts
    set_carrier_loss_handler([] { CARRIERLOST(); });
    arm_carrier_event(true);
    line.hang_up();
    EXPECT_EQ(exit_with("Y"), 0);
    EXPECT_EQ(fake.fake_console.beeps, 1);
    EXPECT_FALSE(carrier_event_armed());
}

}  // namespace
}  // namespace jobix
