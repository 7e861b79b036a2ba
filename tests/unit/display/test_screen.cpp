// The screen helpers on the fake platform: clear screen and its background,
// line ends at the bottom row, clear to end of line, the heading bar, and
// the save and repaint of the local screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/caller_region.h"
#include "display/cprint.h"
#include "display/screen.h"
#include "platform/serial.h"
#include "test_cprint_fixture.h"

namespace jobix {
namespace {

using Screen = DisplayTest;

TEST_F(Screen, ClrscrNormalisesTheBackground) {
    struct Case {
        int16_t background, normalised;
        int16_t ansi;
        std::string to_caller;
    } cases[] = {
        {12, 4, -1, "$[1;37;41m$[2J"}, {40, 0, -1, "$[1;37;40m$[2J"}, {3, 3, -1, "$[1;37;46m$[2J"},
        {20, 4, -1, "$[1;37;41m$[2J"}, {31, 7, -1, "$[1;37;47m$[2J"}, {-2, -2, -1, "$[1;37;40m$[2J"},
        {12, 4, 0, "\f"},
    };
    for (const auto& c : cases) {
        sess.AnsiEnabled = c.ansi;
        screen().feed("\x1b[5;5Hjunk");
        fw.cur_row = 9;
        fw.cur_col = 9;
        int16_t background = c.background;
        CLRSCR(background);
        EXPECT_EQ(background, c.normalised) << c.background;
        EXPECT_EQ(caller(), esc(c.to_caller)) << c.background;
        EXPECT_EQ(fw.cur_row, 1);
        EXPECT_EQ(fw.cur_col, 1);
        EXPECT_EQ(row_text(5, 5, 8), "    ") << c.background;
        EXPECT_EQ(screen().cell(25, 1).ch, c.ansi == -1 ? 'G' : 'A') << "the status line is drawn again";
    }
}

TEST_F(Screen, NewlinesAtTheBottomRow) {
    struct Case {
        const char* name;
        int16_t start_row, count, local_mode;
        std::string last_answer;
        int line_ends;  // to the caller
        int16_t row_after, col_after;
        bool region = false;  // the caller's terminal scrolls rows 1..23 itself
    } cases[] = {
        {"middle of the screen", 5, 2, 0, "x", 2, 7, 1},
        {"onto row 23", 22, 1, 0, "x", 1, 23, 1},
        {"past row 23 sends two", 23, 1, 0, "x", 2, 23, 1},
        {"22 then past 23", 22, 2, 0, "x", 3, 23, 1},
        {"after a timed-out prompt", 23, 1, 0, "-1", 2, 23, 1},
        {"after a bare Enter only one", 23, 2, 0, "\r", 2, 23, 1},
        {"a carriage return and more is no bare Enter", 23, 1, 0, "\r\r", 2, 23, 1},
        {"local session sends none", 23, 1, 1, "x", 0, 23, 1},
        {"count 0 changes nothing", 23, 0, 0, "x", 0, 23, 40},
        {"negative count changes nothing", 10, -3, 0, "x", 0, 10, 40},
        {"with the caller's region one each", 22, 3, 0, "x", 3, 23, 1, true},
        {"with the region, after a timed-out prompt", 23, 1, 0, "-1", 1, 23, 1, true},
    };
    for (const auto& c : cases) {
        sess.LocalMode = c.local_mode;
        fw.caller_region = c.region;
        fw.last_answer = c.last_answer;
        fw.cur_row = c.start_row;
        fw.cur_col = 40;
        NEWLINES(c.count);
        std::string expected;
        for (int i = 0; i < c.line_ends; ++i) expected += "\r\n";
        EXPECT_EQ(caller(), expected) << c.name;
        EXPECT_EQ(fw.cur_row, c.row_after) << c.name;
        EXPECT_EQ(fw.cur_col, c.col_after) << c.name;
    }
}

TEST_F(Screen, CallerRegionOnlyForARemoteAnsiCaller) {
    struct Case {
        const char* name;
        int16_t local_mode, ansi;
        std::string begin, end;  // to the caller
    } cases[] = {
        {"remote ANSI", 0, -1, "$[1;23r$[7;9H", "$[r$[7;9H"},
        {"remote without ANSI", 0, 0, "", ""},
        {"local session", 1, -1, "", ""},
    };
    for (const auto& c : cases) {
        sess.LocalMode = c.local_mode;
        sess.AnsiEnabled = c.ansi;
        fw.caller_region = false;
        fw.cur_row = 7;
        fw.cur_col = 9;
        caller_region_begin();
        EXPECT_EQ(caller(), esc(c.begin)) << c.name;
        EXPECT_EQ(fw.caller_region, !c.begin.empty()) << c.name;
        caller_region_end();
        caller_region_end();  // the way out may pass twice
        EXPECT_EQ(caller(), esc(c.end)) << c.name;
        EXPECT_FALSE(fw.caller_region) << c.name;
    }
}

TEST_F(Screen, CallerRegionNotResetIntoAHungUpLine) {
    caller_region_begin();
    forget_output();
    int losses = 0;
    set_carrier_loss_handler([&] { ++losses; });
    arm_carrier_event(true);
    fake.line->hang_up();
    caller_region_end();
    EXPECT_EQ(caller(), "");
    EXPECT_EQ(losses, 0);
    EXPECT_FALSE(fw.caller_region);
    set_carrier_loss_handler(nullptr);
    arm_carrier_event(false);
}

TEST_F(Screen, NewlinesScrollTheLocalSessionRowsAtTheBottom) {
    screen().feed("\x1b[23;1Hbottom");
    fw.cur_row = 23;
    NEWLINES(1);
    EXPECT_EQ(row_text(22, 1, 6), "bottom");
    EXPECT_EQ(row_text(23, 1, 6), "      ");
}

TEST_F(Screen, ClreolOffTheAreaDoesNothing) {
    struct Case {
        int16_t row, col;
    } cases[] = {{24, 1}, {25, 10}, {0, 5}, {1, 0}, {1, 81}, {-1, -1}};
    screen().feed("\x1b[1;1Hkeep");
    for (const auto& c : cases) {
        fw.cur_row = 7;
        fw.cur_col = 8;
        forget_output();
        CLREOL(c.row, c.col, 0);
        EXPECT_EQ(caller(), "") << c.row << "," << c.col;
        EXPECT_EQ(local(), "") << c.row << "," << c.col;
        EXPECT_EQ(fw.cur_row, 7);
        EXPECT_EQ(fw.cur_col, 8);
    }
    EXPECT_EQ(row_text(1, 1, 4), "keep");
}

TEST_F(Screen, ClreolClearsAndMovesTheCallersCursor) {
    struct Case {
        const char* name;
        int16_t ansi, local_mode;
        std::string to_caller;
        int16_t row_after, col_after;
    } cases[] = {
        {"ansi caller", -1, 0, "$[23;5f$[0;30;40m$[0m$[1;37;41m$[0K$[23;5f$[0;30;40m$[0m", 23, 5},
        {"plain caller gets nothing", 0, 0, "", 23, 5},
        {"local session keeps the position", -1, 1, "", 7, 8},
    };
    for (const auto& c : cases) {
        sess.AnsiEnabled = c.ansi;
        sess.LocalMode = c.local_mode;
        screen().feed("\x1b[1;1Htop\x1b[23;1Habcdefghij");
        fw.cur_row = 7;
        fw.cur_col = 8;
        forget_output();
        CLREOL(23, 5, 4);
        EXPECT_EQ(caller(), esc(c.to_caller)) << c.name;
        EXPECT_EQ(fw.cur_row, c.row_after) << c.name;
        EXPECT_EQ(fw.cur_col, c.col_after) << c.name;
        EXPECT_EQ(row_text(23, 1, 10), "abcd      ") << c.name;
        EXPECT_EQ(screen().cell(23, 5).attr, 0x4F) << c.name;
        EXPECT_EQ(row_text(1, 1, 3), "top") << c.name << ": the session rows did not scroll";
        EXPECT_EQ(screen().cursor_row(), c.row_after) << c.name;
        EXPECT_EQ(screen().cursor_col(), c.col_after) << c.name;
    }
}

TEST_F(Screen, TitlebarDrawsThreeBlockLines) {
    fw.cur_row = 1;
    TITLEBAR();
    const std::string expected = esc("$[1;1f$[1;30;40m") + std::string(80, '\xDC') + esc("$[0m\r\n") +
                                 esc("$[2;1f$[0;37;40m") + std::string(80, '\xDB') + esc("$[0m\r\n") +
                                 esc("$[3;1f$[1;30;40m") + std::string(80, '\xDF') + esc("$[0m\r\n");
    EXPECT_EQ(caller(), expected);
    EXPECT_EQ(row_text(1), std::string(80, '\xDC'));
    EXPECT_EQ(row_text(3), std::string(80, '\xDF'));
    EXPECT_EQ(screen().cell(2, 40).attr, 0x07);
    EXPECT_EQ(screen().cell(3, 80).attr, 0x08);
    EXPECT_EQ(fw.cur_row, 4);

    sess.AnsiEnabled = 0;
    TITLEBAR();
    EXPECT_EQ(caller(), "");
}

TEST_F(Screen, HeadingCentresTheTitleOnTheBar) {
    screen_heading("Interview Tips");
    // 14 visible characters: (80 - 14) / 2 = 33.
    EXPECT_EQ(row_text(2, 33, 46), "Interview Tips");
    EXPECT_EQ(screen().cell(2, 33).attr, 0x71);
    EXPECT_EQ(screen().cell(2, 32).ch, 0xDB);
    EXPECT_EQ(row_text(1, 1, 1), "\xDC");
    EXPECT_EQ(fw.cur_row, 3);
    EXPECT_EQ(fw.cur_col, 1);
}

TEST(Attr2Colours, SplitsTheAttribute) {
    struct Case {
        int16_t attribute, fg, bg;
    } cases[] = {{0x07, 7, 0}, {0x1E, 14, 1}, {0x8C, 28, 0}, {0xF0, 16, 7}, {0x00, 0, 0}};
    for (const auto& c : cases) {
        int16_t fg = -1, bg = -1;
        ATTR2COLOURS(c.attribute, fg, bg);
        EXPECT_EQ(fg, c.fg) << c.attribute;
        EXPECT_EQ(bg, c.bg) << c.attribute;
    }
}

TEST_F(Screen, ScrsaveCopiesTheLocalCells) {
    screen().feed("\x1b[1;1H\x1b[1;33;44mA\x1b[25;80H\x1b[0;5;31mZ");
    ScreenImage image{};
    SCRSAVE(image, 0, 1);
    EXPECT_EQ(image[0], 0x1E00 | 'A');
    EXPECT_EQ(image[1999], 0x8400 | 'Z');
    EXPECT_EQ(image[1], 0x0700 | ' ');
}

TEST_F(Screen, RepaintPutsTheSessionRowsBackOnBothScreens) {
    // A saved screen: colours changing inside a row, a blinking cell of
    // character 0, a full bottom session row, and status rows that must stay.
    screen().feed("\x1b[1;1H\x1b[0;37;40mab\x1b[1;36;44mCD\x1b[0;37;40me");
    screen().put(2, 3, std::string(1, '\0'), 0x81);
    screen().feed("\x1b[23;1H\x1b[0;32;40m" + std::string(79, 'z'));
    screen().put(23, 80, "!", 0x0A);
    ScreenImage image{};
    SCRSAVE(image, 0, 0);

    screen().feed("\x1b[2J");
    forget_output();
    REPAINT(image);

    for (int row = 1; row <= 23; ++row)
        for (int col = 1; col <= 80; ++col)
            ASSERT_EQ(screen().cell(row, col), (Cell{static_cast<uint8_t>(image[(row - 1) * 80 + col - 1] & 0xFF),
                                                     static_cast<uint8_t>(image[(row - 1) * 80 + col - 1] >> 8)}))
                << row << "," << col;

    // The caller's first row: one run per colour, each new colour's first
    // character alone, and the line end after the row's last run.
    const std::string caller_bytes = caller();
    const std::string first_row = esc(
        "$[1;1f$[0;37;40mab$[0m"          // the run before the colour changes
        "$[1;3f$[1;36;44mC$[0m"           // the new colour's first character
        "$[1;4f$[1;36;44mD$[0m"           // its run
        "$[1;5f$[0;37;40me$[0m"           // back to grey
        "$[1;6f$[0;37;40m") + std::string(75, ' ') + esc("$[0m\r\n");
    EXPECT_NE(caller_bytes.find(first_row), std::string::npos);
    EXPECT_NE(caller_bytes.find(esc("$[2;3f$[5;34;40m") + std::string(1, '\0')), std::string::npos);
    // Row 23 ends with its last character and the empty run: no line end.
    const std::string last = esc("!$[0m$[23;80f$[1;32;40m$[0m");
    EXPECT_EQ(caller_bytes.substr(caller_bytes.size() - last.size()), last);
}

}  // namespace
}  // namespace jobix
