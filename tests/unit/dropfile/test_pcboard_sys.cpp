// The PCBOARD.SYS drop file: the node record and the caller's USERS record
// read into the session and written back with only their own bytes changed,
// PCBOARD.DAT's place, and the failures that must leave every file alone.
#include <gtest/gtest.h>

#include "dropfile/pcboard.h"
#include "dropfile/pcboard_users.h"
#include "session/program_end.h"
#include "test_pcboard_fixture.h"

namespace jobix {
namespace {

class PcboardSys : public PcboardTest {};

TEST_F(PcboardSys, ReadsNodeRecordAndCallersUsersRecord) {
    read_pcboard_sys();
    EXPECT_EQ(sess.DropFileType, 1);
    EXPECT_EQ(sess.LocalDisplay, -1);
    EXPECT_EQ(sess.PrinterOn, 0);
    EXPECT_EQ(sess.PageBell, -1);
    EXPECT_EQ(sess.CallerAlarm, 0);
    EXPECT_EQ(sess.SysopNextFlag, "");
    EXPECT_EQ(sess.ErrorCorrected, 1);
    EXPECT_EQ(sess.GraphicsMode, "Y");
    EXPECT_EQ(sess.ColorEnabled, -1);
    EXPECT_EQ(sess.NodeChatStatus, "A");
    EXPECT_EQ(sess.DteBaud, "38400");
    EXPECT_EQ(sess.ConnectBaud, "14400");
    EXPECT_EQ(sess.UserRecordNumber, 2);
    EXPECT_EQ(sess.UserFirstName, "JOHN");
    EXPECT_EQ(sess.Password, "SECRET");
    EXPECT_EQ(sess.LogonMinutes, 690);
    EXPECT_EQ(sess.MinutesUsed, 25);
    EXPECT_EQ(sess.LogonTime, "11:30");
    EXPECT_EQ(sess.TimeAllowed, 60);
    EXPECT_EQ(sess.DownloadLimitBytes, 512000);
    EXPECT_EQ(sess.ConferenceNumber, "7");
    EXPECT_EQ(sess.LanguageExtension, " GR ");
    EXPECT_EQ(sess.UserFullName, "JOHN DOE");
    EXPECT_EQ(sess.TimeLeft, 45);
    EXPECT_EQ(sess.NodeNumber, 3);
    EXPECT_EQ(sess.ComPort, 2);
    EXPECT_EQ(sess.UsersFilePath, dir + "/USERS");
    // From the USERS file
    EXPECT_EQ(sess.City, "SPRINGFIELD");
    EXPECT_EQ(sess.WorkPhone, "217-555-3434");
    EXPECT_EQ(sess.HomePhone, "217-555-1212");
    EXPECT_EQ(sess.LastCallDate, "03-01-95");
    EXPECT_EQ(sess.ExpertMode, "Y");
    EXPECT_EQ(sess.Protocol, "Z");
    EXPECT_EQ(sess.LastNewFilesDate, "950228");
    EXPECT_EQ(sess.SecurityLevel, 30);
    EXPECT_EQ(sess.TimesOn, 42);
    EXPECT_EQ(sess.PageLength, 23);
    EXPECT_EQ(sess.Uploads, 4);
    EXPECT_EQ(sess.Downloads, 9);
    EXPECT_EQ(sess.UserComment, std::string("A COMMENT") + std::string(21, ' '));
    EXPECT_EQ(sess.ElapsedTimeOn, 17);
    EXPECT_EQ(sess.ExpirationDate, "991231");
}

TEST_F(PcboardSys, WriteBackChangesOnlyTheSessionsBytes) {
    const std::string users_before = get("USERS");
    read_pcboard_sys();
    // Every written field gets a value unlike the one read, so a field left
    // out of the write shows.
    sess.LocalDisplay = 0;
    sess.PrinterOn = -1;
    sess.PageBell = 0;
    sess.CallerAlarm = -1;
    sess.SysopNextFlag = "X";
    sess.ErrorCorrected = 0;  // never written back
    sess.GraphicsMode = "N";
    sess.NodeChatStatus = "B";
    sess.MinutesUsed = 77;
    sess.DownloadLimitBytes = 300 * 1024;
    sess.TimeRemaining = 33;
    sess.City = "SHELBYVILLE";
    sess.WorkPhone = "1";
    sess.HomePhone = "2";
    sess.LastCallDate = "03-15-95";
    sess.ExpertMode = "N";
    sess.Protocol = "X";
    sess.LastNewFilesDate = "950314";
    sess.SecurityLevel = 31;
    sess.TimesOn = 43;
    sess.PageLength = 24;
    sess.Uploads = 70000;  // low 16 bits: 4464
    sess.Downloads = -2;
    sess.UserComment = "NEW";
    sess.ElapsedTimeOn = 99;  // never written back
    sess.ExpirationDate = "000101";
    write_pcboard_sys();

    Record node = pcboard_sys_record();
    node.set_text(0, 8, " 0-1 0-1");
    node.set_text(8, 1, "X");
    node.set_text(11, 2, "NB");
    node.set_i16(54, 77);
    node.set_i16(63, 300);
    node.set_text(80, 4, "GR");
    node.set_i16(109, 33);
    EXPECT_EQ(changed(node.bytes(), get("PCBOARD.SYS")), std::set<size_t>{});

    Record user = users_record();
    user.set_text(25, 24, "SHELBYVILLE");
    user.set_text(61, 13, "1");
    user.set_text(74, 13, "2");
    user.set_text(87, 6, "950315");
    user.set_text(98, 2, "NX");
    user.set_text(101, 6, "950314");
    user.set_u8(107, 31);
    user.set_i16(108, 43);
    user.set_u8(110, 24);
    user.set_i16(111, 4464);
    user.set_i16(113, -2);
    user.set_text(123, 30, "NEW");
    user.set_text(185, 6, "000101");
    const std::string users_after = get("USERS");
    EXPECT_EQ(changed(user.bytes(), users_record_on_disk()), std::set<size_t>{});
    EXPECT_EQ(users_after.substr(0, 400), users_before.substr(0, 400));
    EXPECT_EQ(users_after.substr(800), users_before.substr(800));
}

// A session that changes nothing gives the BBS its files back byte for byte
// (the language extension apart, which goes back without its blanks).
TEST_F(PcboardSys, UnchangedSessionRewritesListedBytesOnly) {
    read_pcboard_sys();
    sess.TimeRemaining = sess.TimeLeft;
    write_pcboard_sys();
    EXPECT_EQ(changed(pcboard_sys_record().bytes(), get("PCBOARD.SYS")), span({{80, 82}}));
    EXPECT_EQ(users_record_on_disk(), users_record().bytes());
}

TEST_F(PcboardSys, NodeBytesThatShapeTheSession) {
    struct Case {
        size_t offset;
        const char* bytes;
        const char* graphics;
        int16_t colour;
        const char* connect;
        const char* graphics_byte_back;
    } cases[] = {
        {11, "7", "N", 0, "14400", "N"},
        {11, "y", "N", 0, "14400", "N"},
        {18, "Local", "Y", -1, "LOCAL", "Y"},
        {18, " 2400", "Y", -1, "2400", "Y"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        sess = SessionRecord{};
        Record node = pcboard_sys_record();
        node.set_text(c.offset, std::string(c.bytes).size(), c.bytes);
        put("PCBOARD.SYS", node.bytes());
        read_pcboard_sys();
        EXPECT_EQ(sess.GraphicsMode, c.graphics);
        EXPECT_EQ(sess.ColorEnabled, c.colour);
        EXPECT_EQ(sess.ConnectBaud, c.connect);
        write_pcboard_sys();
        EXPECT_EQ(get("PCBOARD.SYS").substr(11, 1), c.graphics_byte_back);
    }
}

// Nobody on the node: the program ends before anything else is read.
TEST_F(PcboardSys, EmptyConnectSpeedEndsSilently) {
    Record node = pcboard_sys_record();
    node.set_text(18, 5, "");
    put("PCBOARD.SYS", node.bytes());
    EXPECT_THROW(read_pcboard_sys(), ProgramEnd);
    EXPECT_EQ(sess.UsersFilePath, "");
    EXPECT_EQ(fake.fake_console.take_written(), "");
}

TEST_F(PcboardSys, PcbDatPlace) {
    struct Case {
        const char* env;
        int16_t type;
        const char* drop_file;
        const char* expected;
    } cases[] = {
        {"", 1, "C:\\PCB\\PCBOARD.SYS", "C:\\PCB\\PCBOARD.DAT"},
        {"", 1, " C:\\PCB\\PCBOARD.SYS ", "C:\\PCB\\PCBOARD.DAT"},
        {"", 2, "C:\\PCB\\USERS.SYS", "C:\\PCB\\PCBOARD.DAT"},
        {"D:\\CFG\\NODE3.DAT", 1, "C:\\PCB\\PCBOARD.SYS", "D:\\CFG\\NODE3.DAT"},
        {"D:\\CFG\\NODE3.DAT", 2, "C:\\PCB\\USERS.SYS", "D:\\CFG\\NODE3.DAT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drop_file);
        fake.environment["PCBDAT"] = c.env;
        sess.DropFileType = c.type;
        sess.DropFilePath = c.drop_file;
        EXPECT_EQ(pcb::pcbdat_path(), c.expected);
    }
}

TEST_F(PcboardSys, PcbDatFromTheEnvironmentIsRead) {
    put("ELSEWHERE.CFG", pcboard_dat(dir + "/NOUSERS"));
    put("PCBOARD.SYS", pcboard_sys_record().bytes());
    fake.environment["PCBDAT"] = dir + "/elsewhere.cfg";
    EXPECT_EQ(error_of(read_pcboard_sys).number, kErrFileNotFound);
    EXPECT_EQ(sess.UsersFilePath, dir + "/NOUSERS");
}

// Each failure ends in the error trap with its own location; none invents a
// record that could later be written over another caller's.
TEST_F(PcboardSys, ReadFailures) {
    const std::string users_file = get("USERS");
    struct Case {
        const char* what;
        std::string pcboard_dat;
        int16_t record;
        std::string users;
        int16_t number;
        int16_t location;
    } cases[] = {
        {"PCBOARD.DAT of 118 lines", pcboard_dat(dir + "/USERS", 118), 2, "", kErrInputPastEnd, 51},
        {"USERS file missing", pcboard_dat(dir + "/NOUSERS"), 2, "", kErrFileNotFound, 52},
        {"record past the end", pcboard_dat(dir + "/USERS"), 4, "", kErrInputPastEnd, 52},
        {"last record cut short", pcboard_dat(dir + "/USERS"), 2, std::string(700, 'x'), kErrInputPastEnd, 52},
        {"record number 0", pcboard_dat(dir + "/USERS"), 0, "", 63, 52},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Record node = pcboard_sys_record();
        node.set_i16(23, c.record);
        put("USERS", c.users.empty() ? users_file : c.users);
        put("PCBOARD.DAT", c.pcboard_dat);
        put("PCBOARD.SYS", node.bytes());
        RuntimeError e = error_of(read_pcboard_sys);
        EXPECT_EQ(e.number, c.number);
        EXPECT_EQ(e.location, c.location);
    }
}

// Missing in its folder, or its folder missing too: told apart by the number.
TEST_F(PcboardSys, MissingPcboardSysIsReportedAtStep50) {
    struct Case {
        const char* path;
        int16_t number;
    } cases[] = {{"/GONE.SYS", kErrFileNotFound}, {"/NODE9/PCBOARD.SYS", kErrPathNotFound}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        sess.DropFilePath = dir + c.path;
        RuntimeError e = error_of(read_pcboard_sys);
        EXPECT_EQ(e.number, c.number);
        EXPECT_EQ(e.location, 50);
    }
}

// A level or page length that is no byte stops the write-back before any
// file changes.
TEST_F(PcboardSys, ValueThatIsNoByteLeavesEveryFileAlone) {
    struct Case {
        int32_t level;
        int16_t page_length;
    } cases[] = {{256, 23}, {-1, 23}, {30, 256}, {30, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << " " << c.page_length);
        read_pcboard_sys();
        const std::string node_before = get("PCBOARD.SYS"), users_before = get("USERS");
        sess.SecurityLevel = c.level;
        sess.PageLength = c.page_length;
        sess.TimeRemaining = 1;
        RuntimeError e = error_of(write_pcboard_sys);
        EXPECT_EQ(e.number, kErrIllegalCall);
        EXPECT_EQ(e.location, 55);
        EXPECT_EQ(get("PCBOARD.SYS"), node_before);
        EXPECT_EQ(get("USERS"), users_before);
    }
}

// The USERS file shrank under the door: nothing is written, the node record
// included, and the file is not grown back.
TEST_F(PcboardSys, UsersFileShrunkSinceStartUp) {
    read_pcboard_sys();
    put("USERS", patterned(400, 11).bytes());
    put("PCBOARD.SYS", pcboard_sys_record().bytes());
    sess.TimeRemaining = 1;
    RuntimeError e = error_of(write_pcboard_sys);
    EXPECT_EQ(e.number, kErrInputPastEnd);
    EXPECT_EQ(get("USERS").size(), 400u);
    EXPECT_EQ(get("PCBOARD.SYS"), pcboard_sys_record().bytes());
}

}  // namespace
}  // namespace jobix
