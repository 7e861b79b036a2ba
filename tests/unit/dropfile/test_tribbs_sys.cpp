// TRIBBS.SYS read and written back whole: lines keep their blanks, flag lines
// are judged trimmed, and the two speed lines follow the local session.
#include <gtest/gtest.h>

#include "drop_fixture.h"
#include "dropfile/tribbs_sys.h"

namespace jobix {
namespace {

const Lines kFile = {
    "17", "JOHN DOE", " SECRET ", "20", " N ", " Y ", "60", " 217-555-1212 ", "SPRINGFIELD  ", "07/04/70",
    "3", "2", "14400", "38400", " LINE15 ", "Y", "  MY BBS", " JANE Q SYSOP ",
};

class Tribbs : public DropFileTest {};

TEST_F(Tribbs, WholeFileComesBackWithTimeAndLevelChanged) {
    put("TRIBBS.SYS", crlf(kFile));
    READTRIBBS();
    EXPECT_EQ(sess.DropFileType, 10);
    EXPECT_EQ(sess.UserFullName, "JOHN DOE");
    EXPECT_EQ(sess.UserFirstName, "JOHN");
    EXPECT_EQ(sess.Password, " SECRET ");
    EXPECT_EQ(sess.ExpertMode, "N");
    EXPECT_EQ(sess.AnsiEnabled, -1);
    EXPECT_EQ(sess.HomePhone, " 217-555-1212 ");
    EXPECT_EQ(sess.NodeNumber, 3);
    EXPECT_EQ(sess.ComPort, 2);
    EXPECT_EQ(sess.ConnectBaud, "14400");
    EXPECT_EQ(sess.DteBaud, "38400");
    EXPECT_EQ(sess.ErrorCorrected, -1);
    EXPECT_EQ(sess.SysopName, "JANE Q SYSOP");
    EXPECT_EQ(sess.SysopFirstName, "JANE");
    EXPECT_EQ(sess.SysopLastName, "Q SYSOP");
    EXPECT_EQ(sess.LogonTime, "12:00");
    EXPECT_EQ(sess.LastCallDate, "01-01-80");

    spend(12);
    sess.SecurityLevel = 21;
    WRITETRIBBS();
    EXPECT_EQ(get("TRIBBS.SYS"),
              crlf(with(kFile, {{4, "21"}, {5, "N"}, {6, "Y"}, {7, "48"}, {18, "JANE Q SYSOP"}})));
}

TEST_F(Tribbs, SpeedLines) {
    struct Case {
        const char* connect;
        const char* dte;
        const char* baud;
        const char* dte_baud;
        const char* written_connect;
        const char* written_dte;
    } cases[] = {
        {"0", "0", "LOCAL", "LOCAL", "0", "0"},
        {"2400", "0", "2400", "2400", "2400", "2400"},  // "0" stays "0" only for a local session
        {"0", "38400", "LOCAL", "38400", "0", "38400"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.connect << "/" << c.dte);
        sess = SessionRecord{};
        Lines in = with(kFile, {{13, c.connect}, {14, c.dte}});
        put("TRIBBS.SYS", crlf(in));
        READTRIBBS();
        EXPECT_EQ(sess.ConnectBaud, c.baud);
        EXPECT_EQ(sess.DteBaud, c.dte_baud);
        sess.TimeRemaining = sess.TimeLeft;
        WRITETRIBBS();
        EXPECT_EQ(get("TRIBBS.SYS"), crlf(with(in, {{5, "N"}, {6, "Y"}, {13, c.written_connect},
                                                    {14, c.written_dte}, {18, "JANE Q SYSOP"}})));
    }
}

TEST_F(Tribbs, FlagLines) {
    struct Case {
        const char* text;
        int16_t flag;
        const char* written;
    } cases[] = {{"Y", -1, "Y"}, {"  Y  ", -1, "Y"}, {"y", 0, "N"}, {"N", 0, "N"}, {"", 0, "N"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        sess = SessionRecord{};
        put("TRIBBS.SYS", crlf(with(kFile, {{6, c.text}, {16, c.text}})));
        READTRIBBS();
        EXPECT_EQ(sess.AnsiEnabled, c.flag);
        EXPECT_EQ(sess.ErrorCorrected, c.flag);
        sess.TimeRemaining = sess.TimeLeft;
        WRITETRIBBS();
        EXPECT_EQ(get("TRIBBS.SYS"),
                  crlf(with(kFile, {{5, "N"}, {6, c.written}, {16, c.written}, {18, "JANE Q SYSOP"}})));
    }
}

}  // namespace
}  // namespace jobix
