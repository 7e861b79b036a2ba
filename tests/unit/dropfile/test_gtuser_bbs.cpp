// GTUSER.BBS: the words found by blank positions, the security letter, the
// speeds, and the time left counted from the logon time.
#include <gtest/gtest.h>

#include "drop_fixture.h"
#include "dropfile/gtuser_bbs.h"
#include "platform/runtime_error.h"

namespace jobix {
namespace {

class GtUser : public DropFileTest {};

// Clock 12:00, logon 11:50: ten minutes used of the smaller figure, 45.
const char* const kLine = "A JOHN VAN;DER;BERG X 2400,19200 ANSI 03-14-95 60 45 11:50";

TEST_F(GtUser, ReadsTheLine) {
    sess.ComPort = 2;  // from the configuration file, before the reader runs
    sess.NodeNumber = 4;
    put("GTUSER.BBS", std::string("  ") + kLine + "  \n");
    READGTUSER();
    EXPECT_EQ(sess.DropFileType, 9);
    EXPECT_EQ(sess.SecurityLevel, 52);
    EXPECT_EQ(sess.UserFirstName, "JOHN");
    EXPECT_EQ(sess.UserLastName, "VAN DER BERG");
    EXPECT_EQ(sess.UserFullName, "JOHN VAN DER BERG");
    EXPECT_EQ(sess.DteBaud, "2400");
    EXPECT_EQ(sess.ConnectBaud, "19200");
    EXPECT_EQ(sess.ColorEnabled, -1);
    EXPECT_EQ(sess.LastCallDate, "03-14-95");
    EXPECT_EQ(sess.LogonTime, "11:50");
    EXPECT_EQ(sess.LogonMinutes, 710);
    EXPECT_EQ(sess.TimeLeft, 35);
    EXPECT_EQ(sess.LocalDisplay, -1);
    EXPECT_EQ(sess.ComPort, 2);
    EXPECT_EQ(sess.NodeNumber, 4);
}

TEST_F(GtUser, SecurityLetters) {
    struct Case {
        char first;
        int32_t level;
    } cases[] = {{'A', 52}, {'Z', 27}, {'a', 26}, {'z', 1}, {'9', 53}, {'0', 62}, {'#', 63}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        std::string line = kLine;
        line[0] = c.first;
        apply_gtuser_line(line, 720);
        EXPECT_EQ(sess.SecurityLevel, c.level);
    }
}

TEST_F(GtUser, SpeedsAndTime) {
    struct Case {
        const char* line;
        const char* dte;
        const char* connect;
        int16_t local;
        int16_t color;
        int16_t now;
        int16_t time_left;
    } cases[] = {
        {"A J D X 2400,19200 ANSI 03-14-95 60 45 11:50", "2400", "19200", 0, -1, 720, 35},
        {"A J D X 9600 MONO 03-14-95 30 45 11:50", "", "9600", 0, 0, 720, 20},
        {"A J D X LOCAL ANSI 03-14-95 60 90 12:00", "", "LOCAL", 1, -1, 720, 60},
        {"A J D X 0,LOCAL ANSI 03-14-95 60 90 12:00", "0", "LOCAL", 1, -1, 720, 60},
        // Logged on before midnight: 20 minutes used, not a day's worth given.
        {"A J D X 2400 ANSI 03-14-95 60 90 23:50", "", "2400", 0, -1, 10, 40},
        // Fields at the ends of their range and a logon time no clock shows:
        // computed without wrapping, then held to the field's range.
        {"A J D X 2400 ANSI 03-14-95 2147483647 2147483647 99:99", "", "2400", 0, -1, 720, 32767},
        {"A J D X 2400 ANSI 03-14-95 -2147483648 5 11:50", "", "2400", 0, -1, 720, -32768},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        sess = SessionRecord{};
        apply_gtuser_line(c.line, c.now);
        EXPECT_EQ(sess.DteBaud, c.dte);
        EXPECT_EQ(sess.ConnectBaud, c.connect);
        EXPECT_EQ(sess.LocalMode, c.local);
        EXPECT_EQ(sess.ColorEnabled, c.color);
        EXPECT_EQ(sess.TimeLeft, c.time_left);
    }
}

// Fewer blanks than words expected: the words past the last blank come out
// empty, and nothing reads outside the line.
TEST_F(GtUser, ShortLines) {
    struct Case {
        const char* line;
        int32_t level;
        const char* first;
        const char* last;
        const char* connect;
        const char* date;
    } cases[] = {
        {"", 63, "", "", "", ""},
        {"A", 52, "", "", "", ""},
        {"A JOHN", 52, "JOHN", "", "", ""},
        {"A JOHN DOE X 2400", 52, "JOHN", "DOE", "2400", ""},
        {"A JOHN DOE X 2400 ANSI 03-14-95", 52, "JOHN", "DOE", "2400", "03-14-95"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        sess = SessionRecord{};
        apply_gtuser_line(c.line, 720);
        EXPECT_EQ(sess.SecurityLevel, c.level);
        EXPECT_EQ(sess.UserFirstName, c.first);
        EXPECT_EQ(sess.UserLastName, c.last);
        EXPECT_EQ(sess.ConnectBaud, c.connect);
        EXPECT_EQ(sess.LastCallDate, c.date);
    }
}

TEST_F(GtUser, MissingFile) {
    sess.DropFilePath = dir + "/GTUSER.BBS";
    try {
        READGTUSER();
        FAIL() << "no error";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number, 53);
        EXPECT_EQ(e.location, 45);
    }
}

}  // namespace
}  // namespace jobix
