// The USERS.SYS drop file: both record lengths and the alias switch, the
// three records written back with only their own bytes changed, a short
// USERS.SYS never grown, and the failures that leave every file alone.
#include <gtest/gtest.h>

#include <filesystem>

#include "dropfile/pcboard.h"
#include "session/program_end.h"
#include "test_pcboard_fixture.h"

namespace jobix {
namespace {

class UsersSys : public PcboardTest {
protected:
    void put_users_sys(const Record& r) { put("USERS.SYS", r.bytes()); }
};

TEST_F(UsersSys, Version1400TakesTheCallerFromUsersSys) {
    put_users_sys(users_sys_record(1400));
    read_users_sys();
    EXPECT_EQ(sess.DropFileType, 2);
    EXPECT_EQ(sess.UsersSysVersion, 1400);
    EXPECT_EQ(sess.UserFullName, "JOHN DOE");
    EXPECT_EQ(sess.City, "SHELBYVILLE");
    EXPECT_EQ(sess.Password, "SESAME");
    EXPECT_EQ(sess.WorkPhone, "555-0001");
    EXPECT_EQ(sess.HomePhone, "555-0002");
    EXPECT_EQ(sess.ExpertMode, "Y");
    EXPECT_EQ(sess.Protocol, "X");
    EXPECT_EQ(sess.SecurityLevel, 110);
    EXPECT_EQ(sess.TimesOn, 12);
    EXPECT_EQ(sess.PageLength, 24);
    EXPECT_EQ(sess.Uploads, 5);
    EXPECT_EQ(sess.Downloads, 6);
    EXPECT_EQ(sess.DailyDownloadBytes, 100000);
    EXPECT_EQ(sess.UserComment, "NUL PADDED COMMENT");
    EXPECT_EQ(sess.ElapsedTimeOn, 20);
    EXPECT_EQ(sess.LastConference, 4);
    EXPECT_EQ(sess.TotalDownloadBytes, 2000000);
    EXPECT_EQ(sess.TotalUploadBytes, 3000000);
    EXPECT_EQ(sess.DeleteFlag, 0);
    EXPECT_EQ(sess.MessagesRead, 77);
    EXPECT_EQ(sess.MessagesLeft, 8);
    EXPECT_EQ(sess.UserAlias, "");
    // PCBOARD.SYS gives the node, not the caller's password, name or time used.
    EXPECT_EQ(sess.ConnectBaud, "14400");
    EXPECT_EQ(sess.UserFirstName, "JOHN");
    EXPECT_EQ(sess.MinutesUsed, 0);
    EXPECT_EQ(sess.LanguageExtension, "");
    // The USERS file gives only its dates.
    EXPECT_EQ(sess.LastCallDate, "03-01-95");
    EXPECT_EQ(sess.LastNewFilesDate, "950228");
    EXPECT_EQ(sess.ExpirationDate, "991231");
}

TEST_F(UsersSys, WriteBackChangesOnlyTheSessionsBytes) {
    put_users_sys(users_sys_record(1400));
    const std::string users_before = get("USERS");
    read_users_sys();
    fake.fake_clock.set({1995, 3, 15, 14, 2, 11});
    sess.Protocol = "Z";
    sess.SecurityLevel = 111;
    sess.PageLength = 25;
    sess.Uploads = 7;
    sess.Downloads = 65537;  // 1
    sess.DailyDownloadBytes = -5;
    sess.SysopTimeAdjust = -5;
    sess.ExpirationDate = "950315";
    sess.LastConference = 9;
    sess.TotalDownloadBytes = 1;
    sess.TotalUploadBytes = 2;
    sess.DeleteFlag = 1;
    sess.MessagesRead = 3;
    sess.MessagesLeft = 4;
    sess.MinutesUsed = 50;
    sess.TimeRemaining = 40;
    sess.LanguageExtension = "FR";  // not written from USERS.SYS
    sess.UserAlias = "NOT IN A 258-BYTE RECORD";
    write_users_sys();

    Record expected = users_sys_record(1400);
    expected.set_u8(39, 1);
    expected.set_text(134, 6, "14:02 ");
    expected.set_text(141, 1, "Z");
    expected.set_i16(145, 111);
    expected.set_u8(149, 25);
    expected.set_i16(150, 7);
    expected.set_i16(152, 1);
    expected.set_i32(154, -5);
    expected.set_i16(220, 15);
    expected.set_i16(222, 34772);
    expected.set_i16(226, 9);
    expected.set_i32(228, 1);
    expected.set_i32(232, 2);
    expected.set_u8(236, 1);
    expected.set_i32(250, 3);
    expected.set_i32(254, 4);
    EXPECT_EQ(changed(expected.bytes(), get("USERS.SYS")), std::set<size_t>{});

    // PCBOARD.SYS: time used and left; the language extension stays.
    Record node = pcboard_sys_record();
    node.set_i16(54, 50);
    node.set_i16(109, 40);
    EXPECT_EQ(changed(node.bytes(), get("PCBOARD.SYS")), std::set<size_t>{});

    // The USERS record gets what USERS.SYS said about the caller.
    Record user = users_record();
    user.set_text(25, 24, "SHELBYVILLE");
    user.set_text(61, 13, "555-0001");
    user.set_text(74, 13, "555-0002");
    user.set_text(99, 1, "Z");
    user.set_u8(107, 111);
    user.set_i16(108, 12);
    user.set_u8(110, 25);
    user.set_i16(111, 7);
    user.set_i16(113, 1);
    user.set_text(123, 30, "NUL PADDED COMMENT");
    user.set_text(185, 6, "950315");
    EXPECT_EQ(changed(user.bytes(), users_record_on_disk()), std::set<size_t>{});
    EXPECT_EQ(get("USERS").substr(0, 400), users_before.substr(0, 400));
    EXPECT_EQ(get("USERS").substr(800), users_before.substr(800));
}

TEST_F(UsersSys, AliasFromVersion1500) {
    struct Case {
        int16_t version;
        char alias_switch;
        const char* alias;
        size_t length;
    } cases[] = {
        {1400, '1', "", 258},
        {1499, '1', "", 258},
        {1500, '1', "JD", 285},
        {1500, '\0', "JD", 285},  // only the digit 0 means no alias
        {1500, '0', "", 285},
        {1600, 'Y', "JD", 285},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.version << " " << int{c.alias_switch});
        sess = SessionRecord{};
        const Record before = users_sys_record(c.version, c.alias_switch);
        put_users_sys(before);
        read_users_sys();
        EXPECT_EQ(sess.UserAlias, c.alias);
        sess.UserAlias = "NEW ALIAS";
        write_users_sys();
        const std::string after = get("USERS.SYS");
        ASSERT_EQ(after.size(), c.length);
        if (c.length == 285) {
            EXPECT_EQ(after.substr(258), before.bytes().substr(258, 1) + "NEW ALIAS" + std::string(17, ' '));
        }
    }
}

// A USERS.SYS cut short of what its version asks for is read as far as it
// goes and written back at its own length.
TEST_F(UsersSys, ShortRecordIsNeverGrown) {
    const std::string cut = users_sys_record(1500).bytes().substr(0, 258);
    put("USERS.SYS", cut);
    read_users_sys();
    EXPECT_EQ(sess.UserAlias, "");
    EXPECT_EQ(sess.MessagesLeft, 8);
    sess.UserAlias = "JD";
    write_users_sys();
    const std::string after = get("USERS.SYS");
    EXPECT_EQ(after.size(), 258u);
    EXPECT_EQ(changed(cut, after), span({{39, 39}, {134, 139}, {222, 223}}));
}

TEST_F(UsersSys, ExpiryDayNumber) {
    struct Case {
        const char* expiry;
        uint16_t day;
    } cases[] = {{"950315", 34772}, {"      ", 0}, {"991231", 36524}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expiry);
        Record users = users_record();
        users.set_text(185, 6, c.expiry);
        put("USERS", patterned(400, 11).bytes() + users.bytes());
        put_users_sys(users_sys_record(1400));
        read_users_sys();
        write_users_sys();
        EXPECT_EQ(Record(get("USERS.SYS")).u16(222), c.day);
    }
}

TEST_F(UsersSys, MissingOrShortPcboardSysEndsWithItsOwnMessage) {
    struct Case {
        bool present;
        bool key;
        double pause;
    } cases[] = {{false, false, 4.0}, {false, true, 0.0}, {true, false, 4.0}, {true, true, 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.present << c.key);
        std::filesystem::remove(dir + "/PCBOARD.SYS");
        if (c.present) put("PCBOARD.SYS", pcboard_sys_record().bytes().substr(0, 127));
        put_users_sys(users_sys_record(1400));
        if (c.key) fake.fake_console.push_key(" ");
        fake.fake_console.beeps = 0;
        fake.fake_console.take_written();
        const double start = fake.fake_clock.monotonic();
        int exit_code = 0;
        try {
            read_users_sys();
        } catch (const ProgramEnd& end) {
            exit_code = end.exit_code;
        }
        EXPECT_EQ(exit_code, 1) << "a failed start, as the BBS must see it";
        EXPECT_EQ(fake.fake_console.take_written(), "Error reading PCBOARD.SYS");
        EXPECT_EQ(fake.fake_console.beeps, 1);
        EXPECT_DOUBLE_EQ(fake.fake_clock.monotonic() - start, c.pause);
        EXPECT_EQ(std::filesystem::exists(dir + "/PCBOARD.SYS"), c.present);
    }
}

TEST_F(UsersSys, MissingOrEmptyUsersSysIsAnError) {
    struct Case {
        const char* what;
        bool present;
        int16_t number;
    } cases[] = {{"missing", false, kErrFileNotFound}, {"one byte", true, kErrInputPastEnd}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(dir + "/USERS.SYS");
        if (c.present) put("USERS.SYS", "x");
        sess.DropFilePath = dir + "/USERS.SYS";
        RuntimeError e = error_of(read_users_sys);
        EXPECT_EQ(e.number, c.number);
        EXPECT_EQ(e.location, 54);
    }
}

// A level or page length that is no byte, or a file gone since start-up,
// stops the write-back before any of the three files changes.
TEST_F(UsersSys, FailedWriteBackLeavesEveryFileAlone) {
    struct Case {
        const char* what;
        int32_t level;
        int16_t page_length;
        int16_t delete_flag;
        bool users_sys_gone;
        int16_t number;
        int16_t location;
    } cases[] = {
        {"level 256", 256, 24, 0, false, kErrIllegalCall, 55},
        {"page length 300", 110, 300, 0, false, kErrIllegalCall, 55},
        // a byte of USERS.SYS alone: the other two records would fit
        {"delete flag 256", 110, 24, 256, false, kErrIllegalCall, 57},
        {"USERS.SYS gone", 110, 24, 0, true, kErrFileNotFound, 57},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        put_users_sys(users_sys_record(1500));
        read_users_sys();
        if (c.users_sys_gone) std::filesystem::remove(dir + "/USERS.SYS");
        sess.SecurityLevel = c.level;
        sess.PageLength = c.page_length;
        sess.DeleteFlag = c.delete_flag;
        sess.TimeRemaining = 1;
        RuntimeError e = error_of(write_users_sys);
        EXPECT_EQ(e.number, c.number);
        EXPECT_EQ(e.location, c.location);
        EXPECT_EQ(get("PCBOARD.SYS"), pcboard_sys_record().bytes());
        EXPECT_EQ(users_record_on_disk(), users_record().bytes());
        if (!c.users_sys_gone) {
            EXPECT_EQ(get("USERS.SYS"), users_sys_record(1500).bytes());
        }
    }
}

}  // namespace
}  // namespace jobix
