// DOORSTART as today's Linux hosts start it: Linux paths in the command
// tail, the drop file's path from -D with or without a configuration, DOS
// drive letters mapped to folders, and port 0 served when its line is named.
#include <gtest/gtest.h>

#include "dropfile/formats.h"
#include "lintel_fixture.h"

namespace jobix {
namespace {

TEST(LinuxPaths, SwitchesAreNeverFoundInsideThem) {
    struct Case {
        const char* tail;
        bool irq_given, fossil, local;
        const char* config;
    } cases[] = {
        {"/USR/LOCAL/BBS/DOOR.CFG", false, false, false, "/USR/LOCAL/BBS/DOOR.CFG"},
        {"NODES/FD/DOOR.CFG", false, false, false, "NODES/FD/DOOR.CFG"},
        {"NODES/3/DOOR.CFG *", true, false, false, "NODES/3/DOOR.CFG"},
        {"/SRV/BBS/DOOR.CFG /FD LOCAL", true, true, true, "/SRV/BBS/DOOR.CFG"},
        // DOS words keep the old rules.
        {"DOOR.CFG LOCAL", false, false, true, "DOOR.CFG"},
        {"LOCAL.CFG", false, false, true, "LOCAL.CFG"},
        {"DOOR.CFG /FD", true, true, false, "DOOR.CFG"},
        {"C:\\LOCAL\\DOOR.CFG", false, false, true, "C:\\LOCAL\\DOOR.CFG"},
        {"/LOCAL", true, false, true, "/LOCAL"},  // "/" only first: a switch word
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tail);
        const Switches s = read_switches(c.tail, "");
        EXPECT_EQ(s.irq_given, c.irq_given);
        EXPECT_EQ(s.fossil, c.fossil);
        EXPECT_EQ(s.local, c.local);
        EXPECT_EQ(s.config_name, c.config);
    }
    // "*" takes the tail's first two characters: a blanked path gives none.
    EXPECT_EQ(read_switches("DOOR.CFG *%IRQ%", "7").irq, 7);
    EXPECT_EQ(switch_text("A/B.CFG /5 X/Y"), "        /5    ");
}

class DoorStartHosts : public LintelTest {
protected:
    void door32(const std::string& name, const Lines& lines) { put(name, std::string(crlf(lines))); }
    const Lines kDoor32 = {"2", "9", "115200", "ENiGMA 0.0.14", "5", "Ann Lee", "ann", "20", "45", "1", "4"};
};

// One configuration for every node: -D names the drop file, the
// configuration gives the names.
TEST_F(DoorStartHosts, DropFileOptionTakesThePlaceOfLineOne) {
    put("DOOR.CFG", crlf({"NOT/THERE/DOOR.SYS", "The Lab", "Jane", "Sysop"}));
    door32("node4/door32.sys", kDoor32);
    drop_file_option = "node4/door32.sys";
    command_tail = "DOOR.CFG";
    DOORSTART();
    EXPECT_EQ(sess.DropFileType, 11);
    EXPECT_EQ(sess.DropFilePath, "node4/door32.sys");  // as given, case and all
    EXPECT_EQ(sess.BbsName, "The Lab");
    EXPECT_EQ(sess.SysopName, "Jane Sysop");
    EXPECT_EQ(sess.NodeNumber, 4);
    EXPECT_EQ(sess.LocalMode, 0);
    ASSERT_EQ(fake.lines_made.size(), 1u);
    EXPECT_EQ(fake.lines_made[0], "fd:9,telnet");
    EXPECT_NE(row(24).find("(115200) Ann Lee"), std::string::npos);
}

TEST_F(DoorStartHosts, Door32NeedsNoConfiguration) {
    door32("door32.sys", kDoor32);
    drop_file_option = dir + "/door32.sys";
    DOORSTART();
    EXPECT_EQ(sess.BbsName, "ENiGMA 0.0.14");
    EXPECT_EQ(sess.SysopName, "Sysop");
    EXPECT_EQ(sess.SysopFirstName, "Sysop");
    EXPECT_EQ(sess.UserFullName, "Ann Lee");
    // LINTEL_COM1 still names port 1's line.
    COMCLOSE();
    fake.environment["LINTEL_COM1"] = "stdio";
    fake.lines_made.clear();
    DOORSTART();
    ASSERT_EQ(fake.lines_made.size(), 1u);
    EXPECT_EQ(fake.lines_made[0], "stdio");
}

// Every other drop file lacks the BBS's name: without a configuration file
// the door says so and ends, as it does with nothing on the command line.
TEST_F(DoorStartHosts, OtherDropFilesStillNeedTheConfiguration) {
    put("DOOR.SYS", crlf(door_sys_lines()));
    drop_file_option = "DOOR.SYS";
    EXPECT_EQ(ends_with_code([] { DOORSTART(); }), 1);
    EXPECT_NE(row(20).find("No Configuration file has been specified!"), std::string::npos);
    EXPECT_EQ(sess.DropFileType, 0);
}

// "COM0:" stays local, unless the sysop names port 0's line; then the
// caller is served there and the drop file goes back as it came.
TEST_F(DoorStartHosts, PortZeroServedWhenItsLineIsNamed) {
    struct Case {
        const char* com0;
        const char* tail;
        int16_t local;
        size_t lines;
    } cases[] = {
        {"", "DOOR.CFG", 1, 0},
        {"stdio", "DOOR.CFG", 0, 1},
        {"stdio", "DOOR.CFG LOCAL", 1, 0},  // the sysop's LOCAL wins
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.com0) + " " + c.tail);
        sess = SessionRecord{};
        fake.lines_made.clear();
        fake.environment["LINTEL_COM0"] = c.com0;
        put("DOOR.CFG", crlf({"DOOR.SYS", "The Lab", "Jane", "Sysop"}));
        Lines drop = door_sys_lines();
        drop[0] = "COM0:";
        put("DOOR.SYS", crlf(drop));
        command_tail = c.tail;
        DOORSTART();
        EXPECT_EQ(sess.LocalMode, c.local);
        EXPECT_EQ(fake.lines_made.size(), c.lines);
        if (c.lines) {
            EXPECT_EQ(sess.ComPort, 0);
            EXPECT_EQ(sess.ComPortName, "COM0:");  // goes back as it came
            EXPECT_EQ(fake.lines_made[0], "stdio");
            EXPECT_TRUE(carrier_event_armed());
        }
        COMCLOSE();
        close_config_file();
    }
}

// Drive letters in the configuration's path (and the tokens that give
// them) go to the sysop's folder for that drive.
TEST_F(DoorStartHosts, DriveLetterMapsToAFolder) {
    put("drive_c/pcb/node2/door.sys", crlf(door_sys_lines()));
    fake.environment["LINTEL_DRIVE_C"] = dir + "/drive_c";
    fake.environment["PCBDRIVE"] = "C:";
    struct Case {
        const char* line1;
    } cases[] = {{"C:\\PCB\\NODE2\\DOOR.SYS"}, {"%PCBDRIVE%\\PCB\\NODE2\\DOOR.SYS"}, {"c:pcb\\node2\\door.sys"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line1);
        sess = SessionRecord{};
        put("DOOR.CFG", crlf({c.line1, "The Lab", "Jane", "Sysop"}));
        command_tail = "DOOR.CFG";
        DOORSTART();
        EXPECT_EQ(sess.DropFileType, 3);
        EXPECT_EQ(sess.UserFullName, "JOHN DOE");
        COMCLOSE();
        close_config_file();
    }
}

}  // namespace
}  // namespace jobix
