// BOXIT on the fake platform: the top line with and without a title, the
// four border styles, the fill, and shadows read back from the local cells.
#include <gtest/gtest.h>

#include <string>

#include "display/boxit.h"
#include "test_cprint_fixture.h"

namespace jobix {
namespace {

class Boxit : public DisplayTest {
protected:
    // Session rows full of distinct characters in one attribute, so that a
    // shadow shows whether it kept the characters and what colour it gave.
    void pattern(uint8_t attr) {
        for (int row = 1; row <= 23; ++row) {
            std::string s;
            for (int col = 1; col <= 80; ++col) s.push_back(static_cast<char>('A' + (row + col) % 26));
            screen().put(row, 1, s, attr);
        }
    }
    char pattern_at(int row, int col) { return static_cast<char>('A' + (row + col) % 26); }

    void box(int16_t top, int16_t left, int16_t bottom, int16_t right, int16_t style = 1,
             const std::string& title = "", int16_t shadow = -1, int16_t fill_colour = 0,
             int16_t fill_background = 0, int16_t fill_char = ' ') {
        BOXIT(top, left, bottom, right, style, 15, 1, fill_colour, fill_background, fill_char, shadow, title, 14, 4);
    }
};

std::string h(int n) { return std::string(n, '\xC4'); }

TEST_F(Boxit, TopLineShowsATitleThatFits) {
    struct Case {
        const char* name;
        int16_t left, right;
        std::string title, top_line;
    } cases[] = {
        {"title of W - 4", 1, 12, "abcdef", "\xDA\xB4 abcdef \xC3\xBF"},
        {"one more is dropped", 1, 12, "abcdefg", "\xDA" + h(10) + "\xBF"},
        {"no title", 1, 12, "", "\xDA" + h(10) + "\xBF"},
        {"60 columns, 10 characters", 10, 69, "0123456789", "\xDA" + h(22) + "\xB4 0123456789 \xC3" + h(22) + "\xBF"},
        {"odd spare goes right", 1, 13, "ab", "\xDA" + h(2) + "\xB4 ab \xC3" + h(3) + "\xBF"},
    };
    for (const auto& c : cases) {
        box(2, c.left, 4, c.right, 1, c.title);
        EXPECT_EQ(row_text(2, c.left, c.right), c.top_line) << c.name;
        if (!c.title.empty() && c.top_line.find(c.title) != std::string::npos) {
            const int at = c.left + static_cast<int>(c.top_line.find(c.title));
            EXPECT_EQ(screen().cell(2, at).attr, 0x4E) << c.name;       // title colours
            EXPECT_EQ(screen().cell(2, at - 2).attr, 0x1F) << c.name;   // left-of-title piece
        }
    }
}

TEST_F(Boxit, BorderStyles) {
    struct Case {
        int16_t style;
        std::string top, middle, bottom;  // a box two cells wide inside
    } cases[] = {
        {1, "\xDA\xC4\xC4\xBF", "\xB3  \xB3", "\xC0\xC4\xC4\xD9"},
        {2, "\xC9\xCD\xCD\xBB", "\xBA  \xBA", "\xC8\xCD\xCD\xBC"},
        {3, "\xD6\xC4\xC4\xB7", "\xBA  \xBA", "\xD3\xC4\xC4\xBD"},
        {4, "\xD5\xCD\xCD\xB8", "\xB3  \xB3", "\xD4\xCD\xCD\xBE"},
        {0, "    ", "    ", "    "},
        {7, "    ", "    ", "    "},
    };
    for (const auto& c : cases) {
        screen().feed("\x1b[2J");
        box(2, 1, 4, 4, c.style);
        EXPECT_EQ(row_text(2, 1, 4), c.top) << c.style;
        EXPECT_EQ(row_text(3, 1, 4), c.middle) << c.style;
        EXPECT_EQ(row_text(4, 1, 4), c.bottom) << c.style;
    }
}

TEST_F(Boxit, FillsOnlyWhenAFillColourIsGiven) {
    pattern(0x07);
    box(2, 2, 5, 7, 2, "", -1, 0, 0, 'x');
    const std::string under = {pattern_at(3, 3), pattern_at(3, 4), pattern_at(3, 5), pattern_at(3, 6)};
    EXPECT_EQ(row_text(3, 3, 6), under);
    EXPECT_EQ(screen().attr(), 0x0F);

    box(2, 2, 5, 7, 2, "", -1, 14, 1, 176);
    EXPECT_EQ(row_text(3, 3, 6), "\xB0\xB0\xB0\xB0");
    EXPECT_EQ(row_text(4, 3, 6), "\xB0\xB0\xB0\xB0");
    EXPECT_EQ(screen().cell(4, 3).attr, 0x1E);
    EXPECT_EQ(screen().attr(), 0x1E) << "the local colour is left at the fill";
}

TEST_F(Boxit, ShadowDarkensWhatTheScreenShows) {
    struct Case {
        const char* name;
        uint8_t under;    // attribute of the cells under the shadow
        int16_t shadow;   // shadow background
        uint8_t shaded;   // their attribute afterwards
    } cases[] = {
        {"bright foreground loses 8", 0x1E, 0, 0x06},
        {"dark foreground becomes dark grey", 0x17, 2, 0x28},
        {"white becomes grey", 0x0F, 0, 0x07},
    };
    for (const auto& c : cases) {
        pattern(c.under);
        box(3, 5, 6, 20, 1, "", c.shadow);
        for (int row = 4; row <= 6; ++row)
            for (int col : {21, 22}) {
                EXPECT_EQ(screen().cell(row, col).ch, pattern_at(row, col)) << c.name;
                EXPECT_EQ(screen().cell(row, col).attr, c.shaded) << c.name << " " << row << "," << col;
            }
        for (int col = 7; col <= 22; ++col) {
            EXPECT_EQ(screen().cell(7, col).ch, pattern_at(7, col)) << c.name;
            EXPECT_EQ(screen().cell(7, col).attr, c.shaded) << c.name << " 7," << col;
        }
        // The top row and the cells under the left of the box stay lit.
        EXPECT_EQ(screen().cell(3, 21).attr, c.under) << c.name;
        EXPECT_EQ(screen().cell(7, 6).attr, c.under) << c.name;
        EXPECT_EQ(screen().cell(8, 10).attr, c.under) << c.name;
    }
}

TEST_F(Boxit, ShadowReachesTheCallerToo) {
    pattern(0x1E);
    forget_output();
    box(3, 5, 6, 20, 1, "", 0);
    const std::string side = esc("$[4;21f$[0;33;40m") + std::string{pattern_at(4, 21), pattern_at(4, 22)} + esc("$[0m");
    EXPECT_NE(caller().find(side), std::string::npos);
}

TEST_F(Boxit, NoShadowForOtherBackgrounds) {
    for (int16_t shadow : {8, -1, 100}) {
        pattern(0x1E);
        box(3, 5, 6, 20, 1, "", shadow);
        EXPECT_EQ(screen().cell(4, 21).attr, 0x1E) << shadow;
        EXPECT_EQ(screen().cell(7, 10).attr, 0x1E) << shadow;
    }
}

TEST_F(Boxit, ShadowsStopAtTheScreenEdges) {
    struct Case {
        const char* name;
        int16_t top, bottom, right;
        int shaded_side_cols;  // side shadow columns right of the box
        bool bottom_shadow;
    } cases[] = {
        {"right edge at 79: column 80 only", 3, 6, 79, 1, true},
        {"right edge at 80: no side shadow", 3, 6, 80, 0, true},
        {"bottom on row 23: the status rows get none", 18, 23, 79, 1, false},
    };
    for (const auto& c : cases) {
        pattern(0x1E);
        screen().put(24, 1, std::string(80, '='), 0x70);
        box(c.top, 60, c.bottom, c.right, 1, "", 0);
        for (int row = c.top + 1; row <= c.bottom; ++row)
            for (int col = c.right + 1; col <= 80; ++col)
                EXPECT_EQ(screen().cell(row, col).attr, col - c.right <= c.shaded_side_cols ? 0x06 : 0x1E)
                    << c.name << " " << row << "," << col;
        if (c.bottom <= 22) {
            EXPECT_EQ(screen().cell(c.bottom + 1, 80).attr, c.bottom_shadow ? 0x06 : 0x1E) << c.name;
        }
        EXPECT_EQ(row_text(24), std::string(80, '=')) << c.name;
        // Writing column 80 of row 23 must not scroll the session rows.
        EXPECT_EQ(row_text(c.top, 60, 60), "\xDA") << c.name;
        EXPECT_EQ(row_text(c.bottom, 60, 60), "\xC0") << c.name;
        EXPECT_EQ(screen().cell(1, 1).ch, pattern_at(1, 1)) << c.name;
    }
}

}  // namespace
}  // namespace jobix
