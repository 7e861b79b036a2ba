// DOOR.SYS read and written back whole: the lines the session changes, the
// lines it only carries, the line count, ports and flags.
#include <gtest/gtest.h>

#include "drop_fixture.h"
#include "dropfile/door_sys.h"
#include "platform/runtime_error.h"

namespace jobix {
namespace {

const Lines kFull = {
    "COM2:", "14400", "8", "3", "38400", "Y", "N", "Y", "N", "JOHN DOE",              // 1-10
    "SPRINGFIELD, IL", "217-555-1212", "217-555-3434", "SECRET", "30", "42",         // 11-16
    "01/15/95", "3600", "60", "gr", "23", "Y", "1,2,3", "5", "12/31/99", "17", "Z",  // 17-27
    "4", "9", "100", "2048", "07/04/70", "C:\\BBS\\MAIN", "C:\\BBS\\GEN",            // 28-34
    "JANE SYSOP", "JD", "23:00", "Y", "Y", "Y", "7", "0", "03-01-95", "11:30",       // 35-44
    "10:15", "999", "2", "1234", "5678", "A COMMENT", "12", "34",                    // 45-52
};

class DoorSys : public DropFileTest {};

TEST_F(DoorSys, FullFileComesBackWithTimeAndLevelChanged) {
    put("DOOR.SYS", crlf(kFull));
    READDOORSYS();
    EXPECT_EQ(sess.DropFileType, 3);
    EXPECT_EQ(sess.ComPort, 2);
    EXPECT_EQ(sess.LocalMode, 0);
    EXPECT_EQ(sess.ConnectBaud, "14400");
    EXPECT_EQ(sess.NodeNumber, 3);
    EXPECT_EQ(sess.LocalDisplay, -1);
    EXPECT_EQ(sess.PrinterOn, 0);
    EXPECT_EQ(sess.UserFullName, "JOHN DOE");
    EXPECT_EQ(sess.SecurityLevel, 30);
    EXPECT_EQ(sess.LastCallDate, "01-15-95");
    EXPECT_EQ(sess.TimeLeft, 60);
    EXPECT_EQ(sess.ColorEnabled, -1);
    EXPECT_EQ(sess.ErrorCorrected, 1);
    EXPECT_EQ(sess.LogonTime, "11:30");
    EXPECT_EQ(sess.LogonMinutes, 690);
    EXPECT_EQ(sess.MessagesLeft, 34);

    spend(12);
    sess.SecurityLevel += 1;
    WRITEDOORSYS();
    EXPECT_EQ(get("DOOR.SYS"), crlf(with(kFull, {{15, "31"}, {17, "01-15-95"}, {18, "2880"}, {19, "48"}, {20, "GR"}})));
}

// Older packages write 31 lines: the rest reads empty, the logon time is the
// clock's, and the file goes back as 32 lines. A path line ends the file at
// whichever path is missing.
TEST_F(DoorSys, LineCountOnTheWayBack) {
    struct Case {
        size_t lines_in;
        Lines changes_blank;  // texts forced onto lines 33 and 34
        size_t lines_out;
    } cases[] = {
        {31, {}, 32},
        {32, {}, 32},
        {34, {"C:\\BBS\\MAIN", ""}, 33},
        {52, {"", "C:\\BBS\\GEN"}, 32},
        {52, {"C:\\BBS\\MAIN", "C:\\BBS\\GEN"}, 52},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines_in);
        sess = SessionRecord{};
        Lines in = kFull;
        if (!c.changes_blank.empty()) in = with(in, {{33, c.changes_blank[0]}, {34, c.changes_blank[1]}});
        in.resize(c.lines_in);
        put("DOOR.SYS", crlf(in));
        READDOORSYS();
        if (c.lines_in < 44) {
            EXPECT_EQ(sess.LogonTime, "12:00");
            EXPECT_EQ(sess.LogonMinutes, 720);
        }
        sess.TimeRemaining = sess.TimeLeft;
        WRITEDOORSYS();

        Lines out = with(in, {{17, "01-15-95"}, {20, "GR"}});
        out.resize(c.lines_out);
        EXPECT_EQ(get("DOOR.SYS"), crlf(out));
    }
}

TEST_F(DoorSys, PortLine) {
    struct Case {
        const char* line1;
        int16_t port;
        int16_t local;
        const char* baud;
        const char* written;
    } cases[] = {
        {"COM2:", 2, 0, "14400", "COM2:"},
        {"local", 0, 1, "LOCAL", "COM0:"},
        {"COM0:", 0, 1, "LOCAL", "COM0:"},
        {"COM16", 0, 1, "LOCAL", "COM16"},
        {"2", 2, 0, "14400", "2"},  // a bare port number, as newer packages write it
        {"0", 0, 1, "LOCAL", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line1);
        sess = SessionRecord{};
        put("DOOR.SYS", crlf(with(kFull, {{1, c.line1}})));
        READDOORSYS();
        EXPECT_EQ(sess.ComPort, c.port);
        EXPECT_EQ(sess.LocalMode, c.local);
        EXPECT_EQ(sess.ConnectBaud, c.baud);
        EXPECT_EQ(sess.DoorSysBaud, "14400");
        WRITEDOORSYS();
        EXPECT_EQ(get("DOOR.SYS").substr(0, get("DOOR.SYS").find("\r\n")), c.written);
    }
}

TEST_F(DoorSys, FlagAndDateLines) {
    struct Case {
        int line;
        const char* text;
        const char* written;
        int16_t SessionRecord::*field;
        int16_t value;
    } cases[] = {
        {20, "rip", "RIP", &SessionRecord::ColorEnabled, -1},
        {20, "GR", "GR", &SessionRecord::ColorEnabled, -1},
        {20, "NG", "NG", &SessionRecord::ColorEnabled, 0},
        {38, "Y", "Y", &SessionRecord::ErrorCorrected, 1},
        {38, "y", "N", &SessionRecord::ErrorCorrected, 0},
        {38, "1", "N", &SessionRecord::ErrorCorrected, 0},
        {6, "N", "N", &SessionRecord::LocalDisplay, 0},
        {8, "YES", "N", &SessionRecord::PageBell, 0},
        {17, "", "", nullptr, 0},  // no date stays no date, never "--"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.line << " " << c.text);
        sess = SessionRecord{};
        put("DOOR.SYS", crlf(with(kFull, {{c.line, c.text}})));
        READDOORSYS();
        if (c.field) {
            EXPECT_EQ(sess.*c.field, c.value);
        }
        sess.TimeRemaining = sess.TimeLeft;
        WRITEDOORSYS();
        Lines expected = with(kFull, {{17, "01-15-95"}, {20, "GR"}});
        EXPECT_EQ(get("DOOR.SYS"), crlf(with(expected, {{c.line, c.written}})));
    }
}

// Files from Unix-hosted packages end lines in LF alone, some in a mix; the
// door reads them line for line and writes DOS lines back.
TEST_F(DoorSys, UnixAndMixedLineEnds) {
    std::string lf_only, mixed;
    for (size_t i = 0; i < kFull.size(); ++i) {
        lf_only += kFull[i] + "\n";
        mixed += kFull[i] + (i % 2 ? "\n" : "\r\n");
    }
    for (const std::string& text : {lf_only, mixed}) {
        sess = SessionRecord{};
        put("DOOR.SYS", text);
        READDOORSYS();
        EXPECT_EQ(sess.MessagesLeft, 34);
        sess.TimeRemaining = sess.TimeLeft;
        WRITEDOORSYS();
        EXPECT_EQ(get("DOOR.SYS"), crlf(with(kFull, {{17, "01-15-95"}, {20, "GR"}})));
    }
}

TEST_F(DoorSys, MissingFileEndsWithItsStepCode) {
    sess.DropFilePath = dir + "/DOOR.SYS";
    try {
        READDOORSYS();
        FAIL() << "no error";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number, 53);
        EXPECT_EQ(e.location, 30);
    }
    EXPECT_EQ(sess.DropFileType, 3);
}

}  // namespace
}  // namespace jobix
