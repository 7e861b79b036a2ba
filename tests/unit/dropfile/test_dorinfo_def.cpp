// DORINFOx.DEF read and written back whole: the node from the file name, the
// port line, a local port with a speed line, and BASIC's leading blanks.
#include <gtest/gtest.h>

#include "drop_fixture.h"
#include "dropfile/dorinfo_def.h"

namespace jobix {
namespace {

const Lines kFile = {
    "MY BBS", "JANE", "SYSOP", "COM1", "2400 BAUD,N,8,1", "0", "JOHN", "DOE", "SPRINGFIELD, IL", "1", " 20",
    " 60", "TRAILER",
};

class Dorinfo : public DropFileTest {};

TEST_F(Dorinfo, WholeFileComesBackWithTimeAndLevelChanged) {
    put("DORINFO3.DEF", crlf(kFile));
    READDORINFO();
    EXPECT_EQ(sess.DropFileType, 6);
    EXPECT_EQ(sess.NodeNumber, 3);
    EXPECT_EQ(sess.ComPort, 1);
    EXPECT_EQ(sess.ConnectBaud, "2400");
    EXPECT_EQ(sess.DteBaud, "2400");
    EXPECT_EQ(sess.UserFullName, "JOHN DOE");
    EXPECT_EQ(sess.ColorEnabled, -1);
    EXPECT_EQ(sess.SecurityLevel, 20);
    EXPECT_EQ(sess.TimeLeft, 60);
    EXPECT_EQ(sess.LogonTime, "12:00");
    EXPECT_EQ(sess.LogonMinutes, 720);
    EXPECT_EQ(sess.TimesOn, 1);
    EXPECT_EQ(sess.LastCallDate, "01-01-80");
    EXPECT_EQ(sess.LocalDisplay, -1);

    spend(12);
    sess.SecurityLevel = 21;
    WRITEDORINFO();
    EXPECT_EQ(get("DORINFO3.DEF"), crlf(with(kFile, {{11, " 21"}, {12, " 48"}})));
}

TEST_F(Dorinfo, NodeFromTheFileName) {
    struct Case {
        const char* name;
        int16_t node;
    } cases[] = {{"DORINFO3.DEF", 3}, {"DORINFO1.DEF", 1}, {"DORINFO.DEF", 1}, {"DORINFO0.DEF", 1}, {"DORINFOA.DEF", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sess = SessionRecord{};
        put(c.name, crlf(kFile));
        READDORINFO();
        EXPECT_EQ(sess.NodeNumber, c.node);
    }
}

// The port line decides local or remote; a local session stays local even
// though the speed line names a speed.
TEST_F(Dorinfo, PortLine) {
    struct Case {
        const char* port;
        const char* baud_line;
        int16_t com;
        const char* baud;
        const char* written;
    } cases[] = {
        {"COM0", "0 BAUD,N,8,1", 0, "LOCAL", "COM0"},
        {"COM0", "38400 BAUD,N,8,1", 0, "LOCAL", "COM0"},
        {"COM16", "2400 BAUD,N,8,1", 0, "LOCAL", "COM0"},
        {"COM15", "2400 BAUD,N,8,1", 15, "2400", "COM15"},
        {"2", "9600", 2, "9600", "2"},  // a bare port number; a speed without a blank
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.port);
        sess = SessionRecord{};
        Lines in = with(kFile, {{4, c.port}, {5, c.baud_line}});
        put("DORINFO1.DEF", crlf(in));
        READDORINFO();
        EXPECT_EQ(sess.ComPort, c.com);
        EXPECT_EQ(sess.ConnectBaud, c.baud);
        sess.LocalMode = sess.ConnectBaud == "LOCAL" ? 1 : 0;  // as the session start settles it
        sess.TimeRemaining = sess.TimeLeft;
        WRITEDORINFO();
        EXPECT_EQ(get("DORINFO1.DEF"), crlf(with(in, {{4, c.written}})));
    }
}

TEST_F(Dorinfo, NumbersAndTheOptionalLastLine) {
    struct Case {
        int32_t level;
        int16_t remaining;
        const char* trailer;
        Lines expected_tail;  // lines 11 onwards
    } cases[] = {
        {20, 48, "TRAILER", {" 20", " 48", "TRAILER"}},
        {0, 0, "", {" 0", " 0"}},
        {-5, 7, "", {"-5", " 7"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        sess = SessionRecord{};
        Lines in = kFile;
        if (!*c.trailer) in.pop_back();
        put("DORINFO1.DEF", crlf(in));
        READDORINFO();
        sess.SecurityLevel = c.level;
        sess.TimeRemaining = c.remaining;
        WRITEDORINFO();
        Lines out(kFile.begin(), kFile.begin() + 10);
        out.insert(out.end(), c.expected_tail.begin(), c.expected_tail.end());
        EXPECT_EQ(get("DORINFO1.DEF"), crlf(out));
    }
}

}  // namespace
}  // namespace jobix
