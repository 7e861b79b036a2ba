// Which line a port means (the sysop's LINTEL_COM<N>, the drop file's line,
// the serial device) and DOS drive letters mapped to the sysop's folders.
#include <gtest/gtest.h>

#include "fake_platform_test.h"
#include "platform/dosfile.h"
#include "platform/fake_platform.h"
#include "platform/port_lines.h"
#include "platform/serial.h"

namespace jobix {
namespace {

class PortLines : public FakePlatformTest<> {};

TEST_F(PortLines, SysopThenDropFileThenDevice) {
    struct Case {
        int port;
        const char* sysop;      // LINTEL_COM<port>; "" unset
        const char* drop_file;  // named by the drop file; "" none
        const char* line;
    } cases[] = {
        {1, "", "", "/dev/ttyS0"},
        {3, "", "", "/dev/ttyS2"},
        {1, "", "fd:7,telnet", "fd:7,telnet"},
        {1, "stdio", "fd:7,telnet", "stdio"},
        {0, "", "", ""},
        {0, "fd:3", "", "fd:3"},
        {0, "", "fd:7,telnet", "fd:7,telnet"},
        {-1, "stdio", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.port) + " " + c.sysop + " " + c.drop_file);
        forget_port_lines();
        fake.environment["LINTEL_COM" + std::to_string(c.port)] = c.sysop;
        name_port_line(c.port, c.drop_file);
        EXPECT_EQ(port_line_description(c.port, fake), c.line);
        fake.environment.clear();
    }
}

// Port 0 opens only when a line is named for it.
TEST_F(PortLines, PortZeroOpensOnlyWhenNamed) {
    int16_t irq = 0;
    EXPECT_NE(COMOPEN(0, irq, 0, 0, 0, 3, 0), 0);
    EXPECT_EQ(com_error(), "no serial port 0");
    fake.environment["LINTEL_COM0"] = "stdio";
    EXPECT_EQ(COMOPEN(0, irq, 0, 0, 0, 3, 0), 0) << com_error();
    ASSERT_EQ(fake.lines_made.size(), 1u);
    EXPECT_EQ(fake.lines_made[0], "stdio");
}

TEST_F(PortLines, DriveLettersMapToFolders) {
    fake.environment["LINTEL_DRIVE_C"] = "/srv/dosemu/drive_c";
    fake.environment["LINTEL_DRIVE_D"] = "/srv/d/";
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"C:\\PCB\\MAIN\\USERS", "/srv/dosemu/drive_c\\PCB\\MAIN\\USERS"},
        {"c:\\pcb\\main\\users", "/srv/dosemu/drive_c\\pcb\\main\\users"},
        {"C:USERS", "/srv/dosemu/drive_c/USERS"},  // drive-relative: from its root
        {"C:", "/srv/dosemu/drive_c/"},
        {"D:/BBS/DOOR.SYS", "/srv/d//BBS/DOOR.SYS"},
        {"E:\\PCB\\USERS", "E:\\PCB\\USERS"},  // unmapped: the letter is dropped later
        {"PCB\\USERS", "PCB\\USERS"},
        {"/srv/bbs/node1/door.sys", "/srv/bbs/node1/door.sys"},
        {"1:\\X", "1:\\X"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(dos_drive_path(c.in), c.out);
    }
    EXPECT_EQ(dos_resolve(dos_drive_path("E:\\PCB\\USERS")), "/PCB/USERS");
}

}  // namespace
}  // namespace jobix
