// DOORSTART on the fake platform: the switches of the command tail, the
// configuration file and the dispatch by the end of the drop-file path,
// and every way start-up ends without a session.
#include <gtest/gtest.h>

#include <optional>

#include "lintel/door_exit.h"
#include "lintel_fixture.h"
#include "platform/runtime_error.h"

namespace jobix {
namespace {

TEST(Switches, FromTheCommandTail) {
    struct Case {
        const char* tail;
        const char* irq_env;
        bool irq_given;
        int16_t irq;
        bool fossil, local;
        const char* config;
    } cases[] = {
        {"DOOR.CFG /5", "", true, 5, false, false, "DOOR.CFG"},
        {"DOOR.CFG /12 /FD", "", true, 12, true, false, "DOOR.CFG"},
        // "/FD" is also a "/": the two characters after it, FD, give line 0.
        {"DOOR.CFG /FD", "", true, 0, true, false, "DOOR.CFG"},
        {"DOOR.CFG *%IRQ%", "7", true, 7, false, false, "DOOR.CFG"},
        {"DOOR.CFG /%IRQ%", "", true, 0, false, false, "DOOR.CFG"},
        // "*" without "/": the first two characters of the tail.
        {"4 *", "", true, 4, false, false, "4"},
        {"DOOR.CFG", "9", false, 0, false, false, "DOOR.CFG"},
        {"LOCAL", "", false, 0, false, true, "LOCAL"},
        {"MYLOCAL.CFG", "", false, 0, false, true, "MYLOCAL.CFG"},
        {"", "", false, 0, false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tail);
        Switches s = read_switches(c.tail, c.irq_env);
        EXPECT_EQ(s.irq_given, c.irq_given);
        if (c.irq_given) {
            EXPECT_EQ(s.irq, c.irq);
        }
        EXPECT_EQ(s.fossil, c.fossil);
        EXPECT_EQ(s.local, c.local);
        EXPECT_EQ(s.config_name, c.config);
    }
}

TEST(Switches, TailIsTheArgumentsJoinedInUpperCase) {
    EXPECT_EQ(make_command_tail({"door.cfg", "/fd"}), "DOOR.CFG /FD");
    EXPECT_EQ(make_command_tail({}), "");
    // Leading blanks are skipped, so the first word is still the file's
    // name; trailing blanks stay.
    EXPECT_EQ(make_command_tail({"", " door.cfg", "local "}), "DOOR.CFG LOCAL ");
    EXPECT_EQ(read_switches(make_command_tail({"", "door.cfg"}), "").config_name, "DOOR.CFG");
}

class DoorStart : public LintelTest {
protected:
    void config(const Lines& lines) { put("DOOR.CFG", crlf(lines)); }
};

// The drop-file line of the configuration is trimmed, upper-cased and its
// environment tokens replaced before the end of the path picks the reader.
TEST_F(DoorStart, DropFilePathPicksTheReader) {
    struct Case {
        const char* line1;
        const char* file;  // where the drop file is put
        int16_t type;
        const char* path;
    } cases[] = {
        {"door.sys", "DOOR.SYS", 3, "DOOR.SYS"},
        {"bbs\\door.sys", "BBS/DOOR.SYS", 3, "BBS\\DOOR.SYS"},
        {"  DOOR.SYS  ", "DOOR.SYS", 3, "DOOR.SYS"},
        {"%PCBDIR%\\DOOR.SYS", "NODE2/DOOR.SYS", 3, "NODE2\\DOOR.SYS"},
        {"%PCBDRIVE%DOOR.SYS", "DOOR.SYS", 3, "DOOR.SYS"},  // unset: removed
        {"DORINFO1.DEF", "DORINFO1.DEF", 6, "DORINFO1.DEF"},
    };
    // A DORINFOx.DEF with its caller's name (lines 7, 8) and time left (line 12).
    Lines dorinfo(13);
    dorinfo[3] = "COM1";
    dorinfo[6] = "JOHN";
    dorinfo[7] = "DOE";
    dorinfo[11] = "60";
    fake.environment["PCBDIR"] = "NODE2";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line1);
        sess = SessionRecord{};
        std::filesystem::remove_all(dir + "/BBS");
        std::filesystem::remove_all(dir + "/NODE2");
        config({c.line1, " The Lab ", "Jane", "Sysop"});
        put(c.file, crlf(c.type == 6 ? dorinfo : door_sys_lines()));
        command_tail = "DOOR.CFG";
        DOORSTART();
        EXPECT_EQ(sess.DropFileType, c.type);
        EXPECT_EQ(sess.DropFilePath, c.path);
        EXPECT_EQ(sess.BbsName, "The Lab");
        EXPECT_EQ(sess.SysopName, "Jane Sysop");
        close_config_file();
        COMCLOSE();
    }
}

TEST_F(DoorStart, RemoteSessionIsReady) {
    config({"DOOR.SYS", "The Lab", "Jane", "Sysop"});
    put("DOOR.SYS", crlf(door_sys_lines()));
    command_tail = "DOOR.CFG /5";
    fake.fake_clock.set({1995, 3, 15, 23, 50, 30});
    DOORSTART();
    EXPECT_EQ(fw.CRLF, "\r\n");
    EXPECT_EQ(fw.BACKSPACE, "\b");
    EXPECT_EQ(sess.DoorStartMinutes, 23 * 60 + 50);
    EXPECT_EQ(fw.last_activity, 23 * 3600 + 50 * 60 + 30);
    EXPECT_EQ(sess.IrqNumber, 5);
    EXPECT_EQ(sess.UseFossil, 0);
    EXPECT_EQ(sess.LocalMode, 0);
    EXPECT_EQ(sess.UserFirstName, "JOHN");  // FINISHSESSION ran
    EXPECT_NE(row(24).find("(38400) JOHN DOE"), std::string::npos);  // and the status line
    EXPECT_NE(com_line(), nullptr);
    EXPECT_TRUE(carrier_event_armed());
}

TEST_F(DoorStart, LocalAnywhereInTheTailSkipsTheConfiguration) {
    command_tail = "NOLOCAL.CFG";  // no such file: it is never opened
    DOORSTART();
    EXPECT_EQ(sess.LocalMode, 1);
    EXPECT_EQ(sess.UserFullName, "SysOp");
    EXPECT_EQ(sess.DropFileType, 0);
    EXPECT_EQ(line.open_count(), 0);
    EXPECT_FALSE(carrier_event_armed());
}

TEST_F(DoorStart, GtuserPortZeroStillOpensPortOne) {
    config({"GTUSER.BBS", "The Lab", "Jane", "Sysop", "0", "3"});
    put("GTUSER.BBS", "A JOHN DOE 1 2400,2400 ANSI 01-01-95 X 60 60 12:00\r\n");
    command_tail = "DOOR.CFG";
    DOORSTART();
    EXPECT_EQ(sess.DropFileType, 9);
    EXPECT_EQ(sess.ComPort, 1);
    EXPECT_EQ(sess.NodeNumber, 3);
    EXPECT_EQ(sess.LocalMode, 0);
    EXPECT_EQ(line.open_count(), 1);
}

TEST_F(DoorStart, ConfigurationFailuresAreRunTimeErrors) {
    struct Case {
        const char* name;
        const char* contents;  // nullptr: no file
        int16_t number;
    } cases[] = {
        {"missing", nullptr, 53},
        {"three lines", "DOOR.SYS\r\nThe Lab\r\nJane\r\n", 62},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(dir + "/DOOR.CFG");
        if (c.contents) put("DOOR.CFG", c.contents);
        command_tail = "DOOR.CFG";
        try {
            DOORSTART();
            ADD_FAILURE() << "no error";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number, c.number);
            EXPECT_EQ(e.location, 10);
        }
    }
}

TEST_F(DoorStart, MissingDropFileIsErrorFiftyThreeAtTheReadersStep) {
    config({"DOOR.SYS", "The Lab", "Jane", "Sysop"});
    command_tail = "DOOR.CFG";
    try {
        DOORSTART();
        ADD_FAILURE() << "no error";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number, 53);
        EXPECT_EQ(e.location, 30);
    }
}

// Start-up ends before any session: no write-back, a failing exit code.
TEST_F(DoorStart, EndsWithoutASession) {
    struct Case {
        const char* tail;
        const char* line1;
        int row;
        const char* seen;
    } cases[] = {
        {"", nullptr, 20, "No Configuration file has been specified!"},
        {"DOOR.CFG", "C:\\BBS\\CHAIN.TXT", 0, "Configuration error!  You must specify the path"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tail);
        if (c.line1) config({c.line1, "The Lab", "Jane", "Sysop"});
        command_tail = c.tail;
        const double start = now();
        EXPECT_EQ(ends_with_code([] { DOORSTART(); }), 1);
        EXPECT_NE((c.row ? row(c.row) : screen_text()).find(c.seen), std::string::npos) << screen_text();
        EXPECT_NEAR(now() - start, 54 / 18.2, 1e-9);  // a wait of 3
        EXPECT_EQ(sess.DropFileType, 0);
        EXPECT_EQ(line.open_count(), 0);
    }
    // The banner of the first case: '#' blinking bright white on red.
    command_tail = "";
    ends_with_code([] { DOORSTART(); });
    EXPECT_EQ(screen().cell(8, 20).ch, '#');
    EXPECT_EQ(screen().cell(8, 20).attr, 207);
}

// The caller's line does not open: the FOSSIL path ends as the door always
// did, handing the drop file back; without the driver the sysop is told why
// and the door ends as a failed start-up (exit code 1, the BBS's file left
// alone) instead of waiting for nobody.
TEST_F(DoorStart, LineThatDoesNotOpenEndsTheSession) {
    struct Case {
        const char* tail;
        const char* seen;
        int code;
        bool written_back;
        const char* failure;  // the sysop's account, as it begins
    } cases[] = {
        {"DOOR.CFG /FD", "Fossil driver not initialized!", 0, true, "fossil driver not initialized: cannot open"},
        {"DOOR.CFG", "cannot be opened", 1, false, "cannot open the caller's line (port 1): cannot open"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tail);
        config({"DOOR.SYS", "The Lab", "Jane", "Sysop"});
        put("DOOR.SYS", crlf(door_sys_lines()));
        sess = SessionRecord{};
        line.fail_open = true;
        command_tail = c.tail;
        std::optional<ProgramEnd> end;
        try {
            DOORSTART();
        } catch (const ProgramEnd& e) {
            end = e;
        }
        ASSERT_TRUE(end.has_value());
        EXPECT_EQ(end->exit_code, c.code);
        EXPECT_EQ(end->failure.rfind(c.failure, 0), 0u) << end->failure;
        EXPECT_NE(row(10).find(c.seen), std::string::npos) << screen_text();
        EXPECT_NE(row(11).find("cannot open the line"), std::string::npos) << screen_text();
        EXPECT_EQ(get("DOOR.SYS").find("01-15-95") != std::string::npos, c.written_back);
        EXPECT_FALSE(carrier_event_armed());
    }
}

TEST_F(DoorStart, FossilDriverAnswers) {
    config({"DOOR.SYS", "The Lab", "Jane", "Sysop"});
    put("DOOR.SYS", crlf(door_sys_lines()));
    command_tail = "DOOR.CFG /FD";
    DOORSTART();
    EXPECT_EQ(sess.UseFossil, 1);
    EXPECT_EQ(fw.fossil_status, 0x1954);
    EXPECT_TRUE(carrier_event_armed());
}

TEST_F(DoorStart, OldDosEndsThroughDoorExit) {
    struct Case {
        const char* tail;
        const char* seen;
    } cases[] = {
        {"DOOR.CFG", "Error writing System File!!"},  // nothing read: DropFileType 0
        {"LOCAL", "Returning you to DOS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tail);
        set_dos_version(2, 11);
        command_tail = c.tail;
        EXPECT_EQ(ends_with_code([] { DOORSTART(); }), 0);
        EXPECT_NE(screen_text().find(c.seen), std::string::npos) << screen_text();
    }
    int16_t major = 0, minor = 0;
    set_dos_version(0, 5);
    DOSVERSION(major, minor);
    EXPECT_EQ(major, 1);
}

TEST_F(DoorStart, HangUpAfterStartEndsThroughCarrierLost) {
    config({"DOOR.SYS", "The Lab", "Jane", "Sysop"});
    put("DOOR.SYS", crlf(door_sys_lines()));
    command_tail = "DOOR.CFG";
    DOORSTART();
    line.hang_up();
    EXPECT_EQ(ends_with_code([] { COMSEND("more"); }), 0);
    EXPECT_NE(row(10).find("Carrier lost ... Loading The Lab"), std::string::npos) << screen_text();
    EXPECT_NE(get("DOOR.SYS").find("01-15-95"), std::string::npos);
}

}  // namespace
}  // namespace jobix
