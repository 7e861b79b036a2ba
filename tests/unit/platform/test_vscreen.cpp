// The virtual screen against ANSI input: each row of the table feeds bytes to
// a fresh session screen (scrolling region rows 1..23) and checks cells and cursor.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/vscreen.h"

namespace jobix {
namespace {

struct Expect {
    int row, col;
    std::string text;
    int attr = -1;  // -1: not checked
};

struct Case {
    const char* name;
    std::string input;
    std::vector<Expect> cells;
    int cur_row, cur_col;
};

VirtualScreen session_screen() {
    VirtualScreen s;
    s.set_region(1, 23);
    return s;
}

void check_cells(const VirtualScreen& s, const Expect& e, const std::string& name) {
    for (size_t i = 0; i < e.text.size(); ++i) {
        const Cell& c = s.cell(e.row, e.col + static_cast<int>(i));
        EXPECT_EQ(c.ch, static_cast<uint8_t>(e.text[i])) << name << " at " << e.row << "," << e.col + i;
        if (e.attr >= 0) {
            EXPECT_EQ(c.attr, e.attr) << name << " at " << e.row << "," << e.col + i;
        }
    }
}

TEST(VirtualScreen, InterpretsTheDriversSequences) {
    const std::vector<Case> cases = {
        {"plain text", "Hi", {{1, 1, "Hi", 0x07}}, 1, 3},
        // ANSI red (31) is PC colour 4, ANSI blue (44) PC colour 1.
        {"colours in PC order", "\x1b[0;31;44mR", {{1, 1, "R", 0x14}}, 1, 2},
        {"bold is high intensity", "\x1b[1;34;40mB", {{1, 1, "B", 0x09}}, 1, 2},
        {"yellow is brown plus bold", "\x1b[1;33;40mY\x1b[0;33;40mb", {{1, 1, "Y", 0x0E}, {1, 2, "b", 0x06}}, 1, 3},
        {"bold then blinking keeps bold", "\x1b[1;37;40m\x1b[5;37;40mX", {{1, 1, "X", 0x8F}}, 1, 2},
        {"blink on a reset colour", "\x1b[5;36;40mC", {{1, 1, "C", 0x83}}, 1, 2},
        {"reverse", "\x1b[0;7mR", {{1, 1, "R", 0x70}}, 1, 2},
        {"attributes add up", "\x1b[1m\x1b[32mG", {{1, 1, "G", 0x0A}}, 1, 2},
        {"reset by 0 and by nothing", "\x1b[1;31;42mA\x1b[0mB\x1b[1;31mC\x1b[mD",
         {{1, 1, "A", 0x2C}, {1, 2, "B", 0x07}, {1, 3, "C", 0x0C}, {1, 4, "D", 0x07}}, 1, 5},
        {"box characters", "\xC9\xCD\xBB\r\n\xBA \xBA", {{1, 1, "\xC9\xCD\xBB"}, {2, 1, "\xBA \xBA"}}, 2, 4},
        {"low bytes are glyphs", "\x01\x0C\x18\x1A", {{1, 1, "\x01\x0C\x18\x1A"}}, 1, 5},
        {"CR LF", "ab\r\ncd", {{1, 1, "ab"}, {2, 1, "cd"}}, 2, 3},
        {"LF keeps the column", "ab\ncd", {{1, 1, "ab"}, {2, 3, "cd"}}, 2, 5},
        {"BS moves left, not past column 1", "abc\b\bX\r\b\bQ", {{1, 1, "QXc"}}, 1, 2},
        {"TAB to the next multiple of eight", "a\tb", {{1, 1, "a       b"}}, 1, 10},
        {"BEL is not shown", "a\x07" "b", {{1, 1, "ab "}}, 1, 3},
        {"position with H and f", "\x1b[5;10HX\x1b[7;2fY", {{5, 10, "X"}, {7, 2, "Y"}}, 7, 3},
        {"missing parameters are 1", "\x1b[5;5H\x1b[HA\x1b[;3HB\x1b[4HC", {{1, 1, "A"}, {1, 3, "B"}, {4, 1, "C"}}, 4, 2},
        {"positions are held to the screen", "\x1b[99;99H", {}, 25, 80},
        {"cursor moves", "\x1b[10;10H\x1b[2A\x1b[3C\x1b[D\x1b[BX", {{9, 12, "X"}}, 9, 13},
        {"cursor moves stop at the edges", "\x1b[2;2H\x1b[5A\x1b[9DX\x1b[99C\x1b[99B", {{1, 1, "X"}}, 25, 80},
        {"clear screen in the current colour, homed", "\x1b[10;10Hxx\x1b[0;44m\x1b[2JA",
         {{1, 1, "A", 0x17}, {10, 10, "  ", 0x17}, {25, 80, " ", 0x17}}, 1, 2},
        {"clear to end of line", "abcdef\r\ny\x1b[1;3H\x1b[0;41m\x1b[K",
         {{1, 1, "ab", 0x07}, {1, 3, "    ", 0x47}, {1, 80, " ", 0x47}, {2, 1, "y", 0x07}}, 1, 3},
        {"save and restore the position only", "\x1b[5;5H\x1b[s\x1b[1;31m\x1b[10;10H\x1b[uX", {{5, 5, "X", 0x0C}}, 5, 6},
        {"column 80 wraps at once", "\x1b[3;79HABC", {{3, 79, "AB"}, {4, 1, "C"}}, 4, 2},
        {"the last column leaves the cursor on the next row", "\x1b[3;80HZ", {{3, 80, "Z"}}, 4, 1},
        {"unknown sequences are dropped whole",
         "a\x1b[?25lb\x1b[6nc\x1b[5;1zd\x1b" "7e\x1b[=7hf\x1b[38:5:1mg", {{1, 1, "abcdefg "}}, 1, 8},
        {"a sequence broken by a high byte", "\x1b[12\xC4X", {{1, 1, "\xC4X"}}, 1, 3},
        {"a lone ESC before a control", "\x1b\r\nZ", {{2, 1, "Z"}}, 2, 2},
    };
    for (const Case& c : cases) {
        VirtualScreen s = session_screen();
        s.feed(c.input);
        for (const Expect& e : c.cells) check_cells(s, e, c.name);
        EXPECT_EQ(s.cursor_row(), c.cur_row) << c.name;
        EXPECT_EQ(s.cursor_col(), c.cur_col) << c.name;
    }
}

// Rows 24 and 25 belong to the status line: the session's scrolling never
// moves them.
TEST(VirtualScreen, ScrollsOnlyTheRegion) {
    struct Scroll {
        const char* name;
        std::string input;
        int row_of_marker;  // where "M" (written on row 23) ends up
        int cur_row, cur_col;
    };
    const std::vector<Scroll> cases = {
        {"line feed on the last row", "\x1b[23;1HM\r\n", 22, 23, 1},
        {"two line feeds", "\x1b[23;1HM\r\n\n", 21, 23, 1},
        {"wrap on the last row", "\x1b[23;1HM\x1b[23;80HX", 22, 23, 1},
        {"a line feed inside the region only moves", "\x1b[23;1HM\x1b[20;1H\n", 23, 21, 1},
    };
    for (const Scroll& c : cases) {
        VirtualScreen s = session_screen();
        s.feed("\x1b[1;1Htop");
        s.put(24, 1, "status 24", 0x70);
        s.put(25, 1, "status 25", 0x70);
        s.feed(c.input);
        EXPECT_EQ(s.cell(c.row_of_marker, 1).ch, 'M') << c.name;
        EXPECT_EQ(s.cell(24, 1).ch, 's') << c.name;
        EXPECT_EQ(s.cell(24, 8).ch, '2') << c.name;
        EXPECT_EQ(s.cell(25, 8).ch, '2') << c.name;
        EXPECT_EQ(s.cell(25, 9).ch, '5') << c.name;
        EXPECT_EQ(s.cell(25, 1).attr, 0x70) << c.name;
        EXPECT_EQ(s.cursor_row(), c.cur_row) << c.name;
        EXPECT_EQ(s.cursor_col(), c.cur_col) << c.name;
        if (c.row_of_marker < 23) {
            EXPECT_EQ(s.cell(23, 1).ch, ' ') << c.name;  // the new line is blank
            EXPECT_NE(s.cell(1, 1).ch, 't') << c.name;   // the top line went off
        }
    }

    // Outside the region (the status rows) a line feed never scrolls.
    VirtualScreen s = session_screen();
    s.feed("\x1b[1;1Htop\x1b[25;1Hx\n\n");
    EXPECT_EQ(s.cell(1, 1).ch, 't');
    EXPECT_EQ(s.cell(25, 1).ch, 'x');
    EXPECT_EQ(s.cursor_row(), 25);

    // With the whole screen as the region (raw file display) everything scrolls.
    s.set_region(1, 25);
    s.feed("\x1b[25;1H\n");
    EXPECT_EQ(s.cell(24, 1).ch, 'x');
    EXPECT_EQ(s.cell(25, 1).ch, ' ');
}

TEST(VirtualScreen, SequencesSplitAcrossWritesActTheSame) {
    const std::string input =
        "\x1b[2J\x1b[5;10f\x1b[1;33;44mHello\x1b[0m \x1b[s\x1b[12;40H\xC9\xCD\xBB\x1b[u\x1b[5;37;40mworld"
        "\x1b[3A\x1b[K\x1b[?7hdone\x1b[6n\r\n\t\x1b[23;78Hwrap";
    VirtualScreen whole = session_screen();
    whole.feed(input);
    VirtualScreen bytewise = session_screen();
    for (char c : input) bytewise.feed(std::string(1, c));
    EXPECT_TRUE(whole.cells() == bytewise.cells());
    EXPECT_EQ(whole.cursor_row(), bytewise.cursor_row());
    EXPECT_EQ(whole.cursor_col(), bytewise.cursor_col());
    EXPECT_EQ(whole.attr(), bytewise.attr());
}

TEST(VirtualScreen, PutWritesCellsDirectly) {
    VirtualScreen s = session_screen();
    s.feed("\x1b[3;4H");
    s.put(25, 75, "0123456789", 0x70);  // clipped at column 80
    s.put(24, 0, "ab", 0x4E);           // the cell left of the screen is skipped
    s.put(26, 1, "x", 0x07);            // off the screen: nothing
    EXPECT_EQ(s.cell(25, 75).ch, '0');
    EXPECT_EQ(s.cell(25, 80).ch, '5');
    EXPECT_EQ(s.cell(25, 80).attr, 0x70);
    EXPECT_EQ(s.cell(24, 1).ch, 'b');
    EXPECT_EQ(s.cell(24, 1).attr, 0x4E);
    EXPECT_EQ(s.cursor_row(), 3);
    EXPECT_EQ(s.cursor_col(), 4);
    EXPECT_EQ(s.cell(1, 1).ch, ' ');  // nothing scrolled
}

TEST(VirtualScreen, SnapshotAndRestore) {
    VirtualScreen s = session_screen();
    s.feed("\x1b[1;32;41m\x1b[7;9HSaved \xDB");
    s.put(24, 1, "status", 0x70);
    VirtualScreen::Snapshot saved = s.snapshot();
    s.feed("\x1b[0;44m\x1b[2Jgone");
    s.restore(saved);
    EXPECT_EQ(s.cell(7, 9).ch, 'S');
    EXPECT_EQ(s.cell(7, 15).ch, 0xDB);
    EXPECT_EQ(s.cell(7, 15).attr, 0x4A);
    EXPECT_EQ(s.cell(24, 1).ch, 's');
    EXPECT_EQ(s.cursor_row(), 7);
    EXPECT_EQ(s.cursor_col(), 16);
    // The colour comes back too, and later sequences build on it.
    s.feed("x\x1b[5m");
    EXPECT_EQ(s.cell(7, 16).attr, 0x4A);
    EXPECT_EQ(s.attr(), 0xCA);
}

// Junk of any kind (huge parameters, endless sequences, stray bytes) keeps
// the cursor on the screen, and the parser recovers afterwards.
TEST(VirtualScreen, JunkKeepsTheCursorOnTheScreen) {
    std::mt19937 rng(1995);
    const std::string alphabet = std::string("\x1b\x1b[[;;99999999ABCDHfJKsum?\r\n\b\t\xc4x", 33);
    VirtualScreen s = session_screen();
    for (int round = 0; round < 20000; ++round) {
        std::string bytes;
        for (int n = 1 + static_cast<int>(rng() % 16); n > 0; --n) bytes += alphabet[rng() % alphabet.size()];
        s.feed(bytes);
        ASSERT_GE(s.cursor_row(), 1);
        ASSERT_LE(s.cursor_row(), VirtualScreen::kRows);
        ASSERT_GE(s.cursor_col(), 1);
        ASSERT_LE(s.cursor_col(), VirtualScreen::kCols);
    }
    s.feed("\x1b[0m\x1b[1;1H");  // whatever was pending is over
    s.feed("ok");
    EXPECT_EQ(s.cell(1, 1).ch, 'o');
}

}  // namespace
}  // namespace jobix
