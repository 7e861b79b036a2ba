// CALLINFO.BBS read and written back whole: speed codes both ways, the lines
// that make a session local, the modem line and the node line.
#include <gtest/gtest.h>

#include "drop_fixture.h"
#include "dropfile/callinfo_bbs.h"

namespace jobix {
namespace {

const Lines kFile = {
    "JOHN DOE", "3", "SPRINGFIELD", "20", "60", "COLOR", "SECRET", "17", "5", "LINE10",   // 1-10
    "11:50 03/15/95", "1,2", "1", "500", "100", "16", "217-555-1212",                    // 11-17
    "01/15/95 14:30", "N", "Z", "03-10-95", "42", "24", "LINE24", "4", "9", "LINE27",     // 18-27
    "REMOTE", "COM2", "07/04/70", "38400", "LINE32", "V42BIS/MNP5", "LINE34", "3",       // 28-35
    "LINE36",                                                                           // 36
};

class CallInfo : public DropFileTest {};

TEST_F(CallInfo, WholeFileComesBackWithTimeAndLevelChanged) {
    put("CALLINFO.BBS", crlf(kFile));
    READCALLINFO();
    EXPECT_EQ(sess.DropFileType, 4);
    EXPECT_EQ(sess.ConnectBaud, "9600");
    EXPECT_EQ(sess.ColorEnabled, -1);
    EXPECT_EQ(sess.LogonTime, "11:50");
    EXPECT_EQ(sess.LogonMinutes, 710);
    EXPECT_EQ(sess.LastCallDate, "01-15-95");
    EXPECT_EQ(sess.ComPort, 2);
    EXPECT_EQ(sess.LocalMode, 0);
    EXPECT_EQ(sess.DteBaud, "38400");
    EXPECT_EQ(sess.ErrorCorrected, -1);
    EXPECT_EQ(sess.NodeNumber, 3);
    EXPECT_EQ(sess.LocalDisplay, -1);

    spend(12);
    sess.MinutesUsed = 22;
    sess.SecurityLevel = 21;
    WRITECALLINFO();
    EXPECT_EQ(get("CALLINFO.BBS"), crlf(with(kFile, {{4, "21"}, {5, "48"}, {9, "22"}})));
}

TEST_F(CallInfo, SpeedCodes) {
    struct Case {
        const char* code;
        const char* baud;
        int16_t local;
    } cases[] = {
        {"0", "2400", 0}, {"1", "300", 0},   {"2", "1200", 0}, {"3", "9600", 0},
        {"4", "19200", 0}, {"5", "LOCAL", 1}, {"6", "6", 0},    {"57600", "57600", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        sess = SessionRecord{};
        put("CALLINFO.BBS", crlf(with(kFile, {{2, c.code}})));
        READCALLINFO();
        EXPECT_EQ(sess.ConnectBaud, c.baud);
        EXPECT_EQ(sess.LocalMode, c.local);
        sess.TimeRemaining = sess.TimeLeft;
        WRITECALLINFO();
        EXPECT_EQ(get("CALLINFO.BBS"), crlf(with(kFile, {{2, c.code}})));
    }
}

TEST_F(CallInfo, LinesThatShapeTheSession) {
    struct Case {
        int line;
        const char* text;
        const char* baud;
        int16_t local;
        int16_t port;
        int16_t error_corrected;
        int16_t node;
    } cases[] = {
        {28, "local", "LOCAL", 1, 2, -1, 3},
        {29, "COM0", "LOCAL", 1, 0, -1, 3},
        {29, "COM16", "LOCAL", 1, 0, -1, 3},
        {29, "2", "9600", 0, 2, -1, 3},  // a bare port number
        {33, "v42bis/mnp5", "9600", 0, 2, 0, 3},
        {33, "V.34", "9600", 0, 2, 0, 3},
        {35, "", "9600", 0, 2, -1, 1},
        {35, "0", "9600", 0, 2, -1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.line << " " << c.text);
        sess = SessionRecord{};
        put("CALLINFO.BBS", crlf(with(kFile, {{c.line, c.text}})));
        READCALLINFO();
        EXPECT_EQ(sess.ConnectBaud, c.baud);
        EXPECT_EQ(sess.LocalMode, c.local);
        EXPECT_EQ(sess.ComPort, c.port);
        EXPECT_EQ(sess.ErrorCorrected, c.error_corrected);
        EXPECT_EQ(sess.NodeNumber, c.node);
    }
}

// A short file: the optional lines at the end keep what the session had.
TEST_F(CallInfo, ShortFileKeepsDefaults) {
    Lines short_file = kFile;
    short_file.resize(30);
    put("CALLINFO.BBS", crlf(short_file));
    READCALLINFO();
    EXPECT_EQ(sess.NodeNumber, 1);
    EXPECT_EQ(sess.DteBaud, "");
    EXPECT_EQ(sess.ErrorCorrected, 0);
    sess.TimeRemaining = sess.TimeLeft;
    WRITECALLINFO();
    Lines out = short_file;
    out.resize(36);
    out[34] = "1";
    EXPECT_EQ(get("CALLINFO.BBS"), crlf(out));
}

}  // namespace
}  // namespace jobix
