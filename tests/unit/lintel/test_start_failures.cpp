// Drop files that cannot describe a caller: the door refuses them at
// start-up with exit code 1 and the reason, and leaves the BBS's file
// exactly as it was.
#include <string>

#include "lintel_fixture.h"

namespace jobix {
namespace {

class StartFailure : public LintelTest {
protected:
    void config(const Lines& lines) { put("DOOR.CFG", crlf(lines)); }
};

TEST_F(StartFailure, DropFileThatCannotDescribeACallerIsRefused) {
    Lines nameless = door_sys_lines();
    nameless[9] = "   ";
    Lines no_time = door_sys_lines();
    no_time[18] = "sixty";
    Lines dorinfo(13);
    dorinfo[3] = "COM1";
    dorinfo[11] = "60";  // first and last name (lines 7, 8) empty
    struct Case {
        const char* name;
        const char* file;
        std::string bytes;
        const char* failure;
    } cases[] = {
        {"empty", "DOOR.SYS", "", "cannot use DOOR.SYS: it is empty"},
        {"blank lines only", "DOOR.SYS", "\r\n \r\n\x1a", "cannot use DOOR.SYS: it is empty"},
        {"no name", "DOOR.SYS", crlf(nameless), "cannot use DOOR.SYS: it names no caller"},
        {"time left in words", "DOOR.SYS", crlf(no_time),
         "cannot use DOOR.SYS: the time left (\"sixty\") is not a number"},
        {"no time left at all", "CALLINFO.BBS", "JOHN DOE\r\n",
         "cannot use CALLINFO.BBS: the time left (\"\") is not a number"},
        {"no first or last name", "DORINFO1.DEF", crlf(dorinfo), "cannot use DORINFO1.DEF: it names no caller"},
        {"DOOR32.SYS that stops before the time left", "DOOR32.SYS", "2\n7\n38400\nMystic\n1\nJane Smith\n",
         "cannot use DOOR32.SYS: the time left (\"\") is not a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sess = SessionRecord{};
        config({c.file, "The Lab", "Jane", "Sysop"});
        put(c.file, c.bytes);
        command_tail = "DOOR.CFG";
        std::string failure;
        int code = -1;
        try {
            DOORSTART();
        } catch (const ProgramEnd& end) {
            code = end.exit_code;
            failure = end.failure;
        }
        EXPECT_EQ(code, 1);
        EXPECT_EQ(failure, c.failure);
        EXPECT_EQ(get(c.file), c.bytes) << "the BBS's file is left as it was";
        EXPECT_NE(row(19).find("Error reading System File!!"), std::string::npos) << screen_text();
        EXPECT_EQ(row(21).find(c.failure), 0u) << screen_text();
        EXPECT_EQ(com_line(), nullptr) << "no line opened for nobody";
        close_config_file();
    }
}

}  // namespace
}  // namespace jobix
