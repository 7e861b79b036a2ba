// SFDOORS.DAT read and written back whole: the local speed, the ANSI and
// error-correction words, the logon seconds and the optional last line.
#include <gtest/gtest.h>

#include "drop_fixture.h"
#include "dropfile/sfdoors_dat.h"

namespace jobix {
namespace {

const Lines kFile = {
    "17", "JOHN DOE", "SECRET", "JOHN", "2400", "2", "60", "80000", "LINE9", "TRUE",  // 1-10
    "20", "4", "9", "90", "34500", "-16", "LINE17", "LINE18", "LINE19", "LINE20",    // 11-20
    "TRUE", "LINE22", "LINE23", "3", "250000", "1", "2048", "100", "1234", "5678",   // 21-30
    "217-555-1212", "SPRINGFIELD", "TRAILER",                                      // 31-33
};

class Sfdoors : public DropFileTest {};

TEST_F(Sfdoors, WholeFileComesBackWithTimeAndLevelChanged) {
    put("SFDOORS.DAT", crlf(kFile));
    READSFDOORS();
    EXPECT_EQ(sess.DropFileType, 7);
    EXPECT_EQ(sess.ConnectBaud, "2400");
    EXPECT_EQ(sess.ComPort, 2);
    EXPECT_EQ(sess.AnsiEnabled, -1);
    EXPECT_EQ(sess.ColorEnabled, -1);
    EXPECT_EQ(sess.LogonSeconds, 34500);
    EXPECT_EQ(sess.LogonTime, "9:35");
    EXPECT_EQ(sess.LogonMinutes, 720);  // the clock's: the seconds only name the time
    EXPECT_EQ(sess.ErrorCorrected, 1);
    EXPECT_EQ(sess.NodeNumber, 3);
    EXPECT_EQ(sess.LastCallDate, "03-15-95");
    EXPECT_EQ(sess.TimesOn, 1);
    EXPECT_EQ(sess.LocalDisplay, -1);

    spend(12);
    sess.SecurityLevel = 21;
    WRITESFDOORS();
    EXPECT_EQ(get("SFDOORS.DAT"), crlf(with(kFile, {{7, "48"}, {11, "21"}})));
}

TEST_F(Sfdoors, LinesThatShapeTheSession) {
    struct Case {
        int line;
        const char* text;
        const char* written;
        const char* baud;
        int16_t ansi;
        int16_t error_corrected;
        const char* logon;
    } cases[] = {
        {5, "0", "0", "LOCAL", -1, 1, "9:35"},
        {5, "", "0", "LOCAL", -1, 1, "9:35"},
        {10, "true", "true", "2400", -1, 1, "9:35"},
        {10, "FALSE", "FALSE", "2400", 0, 1, "9:35"},
        {21, "true", "TRUE", "2400", -1, 1, "9:35"},
        {21, "FALSE", "FALSE", "2400", -1, 0, "9:35"},
        {15, "32700", "32700", "2400", -1, 1, "9:5"},
        {15, "0", "0", "2400", -1, 1, "0:0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.line << " " << c.text);
        sess = SessionRecord{};
        put("SFDOORS.DAT", crlf(with(kFile, {{c.line, c.text}})));
        READSFDOORS();
        EXPECT_EQ(sess.ConnectBaud, c.baud);
        EXPECT_EQ(sess.AnsiEnabled, c.ansi);
        EXPECT_EQ(sess.ErrorCorrected, c.error_corrected);
        EXPECT_EQ(sess.LogonTime, c.logon);
        sess.TimeRemaining = sess.TimeLeft;
        WRITESFDOORS();
        EXPECT_EQ(get("SFDOORS.DAT"), crlf(with(kFile, {{c.line, c.written}})));
    }
}

TEST_F(Sfdoors, ThirtyTwoLinesGoBackAsThirtyTwo) {
    Lines in(kFile.begin(), kFile.end() - 1);
    put("SFDOORS.DAT", crlf(in));
    READSFDOORS();
    sess.TimeRemaining = sess.TimeLeft;
    WRITESFDOORS();
    EXPECT_EQ(get("SFDOORS.DAT"), crlf(in));
}

}  // namespace
}  // namespace jobix
