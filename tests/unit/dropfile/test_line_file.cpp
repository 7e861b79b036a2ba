// The line reader and the existence check shared by the line drop files.
#include <gtest/gtest.h>

#include "drop_fixture.h"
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

}  // namespace
}  // namespace jobix
