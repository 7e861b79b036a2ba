// The line reader and the existence check shared by the line drop files.
#include <gtest/gtest.h>

#include "drop_fixture.h"
#include "dropfile/formats.h"
#include "dropfile/line_file.h"
#include "platform/runtime_error.h"

namespace jobix {
namespace {

class LineFile : public DropFileTest {};

TEST_F(LineFile, ReadLines) {
    struct Case {
        const char* name;
        std::string text;
        int count;
        bool strip;
        Lines expected;
    } cases[] = {
        {"dos", "A\r\nB\r\n", 3, true, {"A", "B", ""}},
        {"unix", "A\nB\n", 2, true, {"A", "B"}},
        {"mixed", "A\nB\r\nC\rD", 4, true, {"A", "B", "C", "D"}},
        {"blank lines kept", "A\r\n\r\nC\r\n", 3, true, {"A", "", "C"}},
        {"more lines than asked", "A\r\nB\r\nC\r\n", 2, true, {"A", "B"}},
        {"trimmed", "  A  \r\n B\r\n", 2, true, {"A", "B"}},
        {"kept as read", "  A  \r\n B\r\n", 2, false, {"  A  ", " B"}},
        {"ctrl-z ends the file", "A\r\nB\r\n\x1a", 3, true, {"A", "B", ""}},
        {"empty", "", 2, true, {"", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = put("FILE.TXT", c.text);
        EXPECT_EQ(READLINES(path, c.count, c.strip, 99), c.expected);
    }
}

TEST_F(LineFile, CheckDropFilePassesAnExistingFile) {
    std::string path = put("DOOR.SYS", "COM1:\r\n");
    CHECKDROPFILE(path, 30);
    EXPECT_EQ(fake.fake_console.beeps, 0);
}

// A missing file tells the sysop, waits 4 seconds unless a key is pressed,
// and ends through the error trap with file-not-found and the step code.
TEST_F(LineFile, CheckDropFileMissing) {
    for (bool key : {false, true}) {
        SCOPED_TRACE(key);
        if (key) fake.fake_console.push_key("x");
        double start = fake.fake_clock.monotonic();
        try {
            CHECKDROPFILE(dir + "/NOSUCH.SYS", 120);
            FAIL() << "no error";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number, 53);
            EXPECT_EQ(e.location, 120);
        }
        EXPECT_DOUBLE_EQ(fake.fake_clock.monotonic() - start, key ? 0.0 : 4.0);
        const VirtualScreen& screen = fake.fake_console.screen();
        std::string shown;
        for (int col = 20; col < 20 + 27; ++col) shown += static_cast<char>(screen.cell(19, col).ch);
        EXPECT_EQ(shown, "Error reading System File!!");
        EXPECT_EQ(screen.cell(19, 20).attr, 0x0C);  // light red on black
        EXPECT_EQ(screen.cell(1, 1).ch, ' ');
    }
    EXPECT_EQ(fake.fake_console.beeps, 2);
}

// Every reader the path picks has set its type code before it looks for the
// file, and a missing file reports that reader's own step code.
TEST_F(LineFile, EachReaderReportsAMissingFileAtItsStep) {
    struct Case {
        const char* name;
        int16_t type;
        int16_t step;
    } cases[] = {
        {"CALLINFO.BBS", 4, 20}, {"DOOR.SYS", 3, 30},     {"DORINFO2.DEF", 6, 40}, {"GTUSER.BBS", 9, 45},
        {"PCBOARD.SYS", 1, 50},  {"TRIBBS.SYS", 10, 73}, {"SFDOORS.DAT", 7, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sess = SessionRecord{};
        sess.DropFilePath = dir + "/" + c.name;
        const DropFormat* format = drop_format_for_path(c.name);
        ASSERT_NE(format, nullptr);
        try {
            format->read();
            ADD_FAILURE() << "no error";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number, 53);
            EXPECT_EQ(e.location, c.step);
        }
        EXPECT_EQ(sess.DropFileType, c.type);
    }
}

}  // namespace
}  // namespace jobix
