// USERINFO.DAT with the DOOR.SYS beside it: both read, USERINFO.DAT's values
// win, only USERINFO.DAT goes back; without its DOOR.SYS it cannot start.
#include <gtest/gtest.h>

#include "drop_fixture.h"
#include "dropfile/userinfo_dat.h"
#include "platform/runtime_error.h"

namespace jobix {
namespace {

const Lines kDoorSys = {
    "COM1:", "2400", "8", "2", "19200", "Y", "N", "N", "N", "DOOR NAME", "CITY", "555-1111", "555-2222",
    "PW", "55", "7", "02/02/95", "600", "90", "GR", "24", "N", "1", "2", "", "9", "X", "1", "2", "3", "4",
    "01/01/70",
};

const Lines kUserInfo = {
    "JOHN DOE",         // 1 name
    "9600",             // 2 speed
    "LINE3",            // 3
    "Y",                // 4
    "Y",                // 5 error-correcting
    "11:45 03/15/95",   // 6 logon stamp
    "LINE7",            // 7
    "45",               // 8 minutes left
    "LINE9",            // 9
    "3",                // 10 last conference
    "11",               // 11
    "LINE12",           // 12
    "13",               // 13
    "LINE14",           // 14
    "JD",               // 15 alias
    "N",                // 16
    "170000",           // 17
    "-18",              // 18
    "03-14-95",         // 19
};

class UserInfo : public DropFileTest {};

TEST_F(UserInfo, ReadWithItsDoorSysAndWrittenBackAlone) {
    put("DOOR.SYS", crlf(kDoorSys));
    std::string path = put("USERINFO.DAT", crlf(kUserInfo));
    READUSERINFO();
    EXPECT_EQ(sess.DropFileType, 8);
    EXPECT_EQ(sess.DropFilePath, path);
    // From USERINFO.DAT over DOOR.SYS:
    EXPECT_EQ(sess.UserFullName, "JOHN DOE");
    EXPECT_EQ(sess.ConnectBaud, "9600");
    EXPECT_EQ(sess.ErrorCorrected, 1);
    EXPECT_EQ(sess.LogonTime, "11:45");
    EXPECT_EQ(sess.LogonMinutes, 705);
    EXPECT_EQ(sess.TimeLeft, 45);
    EXPECT_EQ(sess.UserAlias, "JD");
    EXPECT_EQ(sess.LastNewFilesDate, "03-14-95");
    // From DOOR.SYS alone:
    EXPECT_EQ(sess.SecurityLevel, 55);
    EXPECT_EQ(sess.ComPort, 1);
    EXPECT_EQ(sess.City, "CITY");

    spend(5);
    sess.SecurityLevel = 60;
    WRITEUSERINFO();
    EXPECT_EQ(get("USERINFO.DAT"), crlf(with(kUserInfo, {{8, "40"}})));
    EXPECT_EQ(get("DOOR.SYS"), crlf(kDoorSys));
}

// USERINFO.DAT's numbers past their fields' range go back as the BBS wrote
// them, blanks and all; text lines as ever without their blanks.
TEST_F(UserInfo, OutOfRangeNumbersGoBackAsTheBbsWroteThem) {
    const Lines in = with(kUserInfo, {{10, "70000"}, {11, "-40000"}, {17, "3000000000"}, {18, "-3000000000"},
                                      {9, "  LINE9  "}});
    put("DOOR.SYS", crlf(kDoorSys));
    put("USERINFO.DAT", crlf(in));
    READUSERINFO();
    EXPECT_EQ(sess.UserInfoLine11, -32768);
    EXPECT_EQ(sess.UserInfoLine17, 2147483647);
    EXPECT_EQ(sess.UserInfoLine18, -2147483647 - 1);
    EXPECT_EQ(sess.UserInfoLine9, "LINE9");
    spend(5);
    WRITEUSERINFO();
    EXPECT_EQ(get("USERINFO.DAT"), crlf(with(in, {{8, "40"}, {9, "LINE9"}})));
}

// A DOOR.SYS that makes the session local has no port for a remote session:
// the speed line cannot make it remote again, and goes back as it came.
TEST_F(UserInfo, LocalPortStaysLocal) {
    struct Case {
        const char* port;
        const char* baud;
        int16_t com;
    } cases[] = {{"COM0:", "LOCAL", 0}, {"local", "LOCAL", 0}, {"COM3:", "9600", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.port);
        sess = SessionRecord{};
        put("DOOR.SYS", crlf(with(kDoorSys, {{1, c.port}})));
        put("USERINFO.DAT", crlf(kUserInfo));
        READUSERINFO();
        EXPECT_EQ(sess.ConnectBaud, c.baud);
        EXPECT_EQ(sess.ComPort, c.com);
        sess.TimeRemaining = sess.TimeLeft;
        WRITEUSERINFO();
        EXPECT_EQ(get("USERINFO.DAT"), crlf(kUserInfo));
    }
}

TEST_F(UserInfo, MissingFilesReportTheirOwnStep) {
    struct Case {
        bool door_sys;
        bool userinfo;
        int16_t location;
    } cases[] = {
        {false, true, 30},  // the DOOR.SYS error, not USERINFO.DAT's
        {true, false, 75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.location);
        std::filesystem::remove(dir + "/DOOR.SYS");
        std::filesystem::remove(dir + "/USERINFO.DAT");
        if (c.door_sys) put("DOOR.SYS", crlf(kDoorSys));
        std::string path = c.userinfo ? put("USERINFO.DAT", crlf(kUserInfo)) : dir + "/USERINFO.DAT";
        sess.DropFilePath = path;
        try {
            READUSERINFO();
            ADD_FAILURE() << "no error";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number, 53);
            EXPECT_EQ(e.location, c.location);
        }
        EXPECT_EQ(sess.DropFilePath, path);
    }
}

}  // namespace
}  // namespace jobix
