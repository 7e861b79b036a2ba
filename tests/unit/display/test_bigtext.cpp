// Big letters: the attribute byte, where BIGTEXT puts each glyph's dots,
// and the glyph table itself.
#include <gtest/gtest.h>

#include <set>

#include "display/bigtext.h"
#include "fake_platform_test.h"

namespace jobix {
namespace {

TEST(AttrByte, ColourBackgroundAndBlink) {
    struct Case {
        int16_t colour, background, attr;
    } cases[] = {
        {31, 4, 207}, {28, 0, 0x8C}, {15, 0, 0x0F}, {16, 0, 0x80}, {7, 1, 0x17}, {12, 0, 0x0C},
    };
    for (const Case& c : cases) EXPECT_EQ(ATTRBYTE(c.colour, c.background), c.attr) << c.colour << "," << c.background;
}

// Every printable character but the blank has dots, and no two share a
// drawing: a row pasted into the wrong place shows up here.
TEST(Glyphs, PrintableAsciiIsDrawnAndDistinct) {
    std::set<Glyph> seen;
    for (int ch = 33; ch <= 126; ++ch) {
        const Glyph& g = glyph_8x8(static_cast<unsigned char>(ch));
        EXPECT_NE(g, Glyph{}) << static_cast<char>(ch);
        EXPECT_TRUE(seen.insert(g).second) << static_cast<char>(ch) << " repeats a glyph";
    }
    for (int ch : {0, 31, 32, 127, 219, 255}) EXPECT_EQ(glyph_8x8(static_cast<unsigned char>(ch)), Glyph{}) << ch;
}

class BigText : public FakePlatformTest<> {};

TEST_F(BigText, EachDotIsTheFillCharacterInTheAttribute) {
    struct Case {
        std::string text, fill;
        int16_t row, col;
        uint8_t dot;
    } cases[] = {
        {"I!", "#", 3, 5, '#'},
        {"Ab", "", 10, 60, 0xDB},  // no fill: a full block
        {"WX", "*+", 18, 70, '*'},  // off the right edge: cut, never wrapped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        fake.fake_console.write("\x1b[2J");
        BIGTEXT(c.text, c.fill, c.row, c.col, 0x4F);
        int dots = 0;
        for (int r = 1; r <= 25; ++r) {
            for (int col = 1; col <= 80; ++col) {
                const int k = (col - c.col) / 8;
                const bool inside = r >= c.row && r < c.row + 8 && col >= c.col && k < static_cast<int>(c.text.size());
                const bool set = inside && (glyph_8x8(static_cast<unsigned char>(c.text[k]))[r - c.row] &
                                            (0x80 >> ((col - c.col) % 8)));
                const Cell& cell = screen().cell(r, col);
                EXPECT_EQ(cell.ch, set ? c.dot : ' ') << r << "," << col;
                if (set) {
                    EXPECT_EQ(cell.attr, 0x4F);
                    ++dots;
                }
            }
        }
        EXPECT_GT(dots, 0);
    }
}

TEST_F(BigText, EmptyTextDrawsNothingAndTheBannerFillsItsBox) {
    const VirtualScreen::Cells before = screen().cells();
    BIGTEXT("", "#", 1, 1, 0x4F);
    EXPECT_EQ(screen().cells(), before);

    draw_error_banner();
    int dots = 0;
    for (int r = 1; r <= 25; ++r)
        for (int col = 1; col <= 80; ++col)
            if (screen().cell(r, col).ch == '#') {
                EXPECT_TRUE(r >= 8 && r <= 15 && col >= 20 && col <= 67) << r << "," << col;
                EXPECT_EQ(screen().cell(r, col).attr, 207);
                ++dots;
            }
    EXPECT_GT(dots, 6 * 8);
}

}  // namespace
}  // namespace jobix
