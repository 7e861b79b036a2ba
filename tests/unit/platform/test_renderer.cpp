// The renderer: what it sends for a change, the CP437 glyphs and PC colours
// it uses, and that its output, played on a terminal that shows the old
// frame, leaves exactly the new one.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/renderer.h"

namespace jobix {
namespace {

constexpr int kCols = VirtualScreen::kCols;

Frame blank_frame() {
    Frame f;
    f.cells.fill(Cell{});
    return f;
}

void set(Frame& f, int row, int col, uint8_t ch, uint8_t attr) { f.cells[(row - 1) * kCols + (col - 1)] = {ch, attr}; }

// A terminal with auto-wrap off that understands what the renderer sends.
struct TestTerminal {
    Frame shown = blank_frame();
    int attr = 0x07;

    static uint8_t pc_of(int ansi) {
        static constexpr int kAnsiToPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};
        return static_cast<uint8_t>(kAnsiToPc[ansi]);
    }

    void sgr(const std::vector<int>& ps) {
        for (int p : ps) {
            if (p == 0) attr = 0x07;
            else if (p == 5) attr |= 0x80;
            else if (p >= 30 && p <= 37) attr = (attr & 0xF0) | pc_of(p - 30);
            else if (p >= 90 && p <= 97) attr = (attr & 0xF0) | pc_of(p - 90) | 8;
            else if (p >= 40 && p <= 47) attr = (attr & 0x8F) | pc_of(p - 40) << 4;
            else ADD_FAILURE() << "unexpected SGR " << p;
        }
    }

    void play(const std::string& out) {
        size_t i = 0;
        while (i < out.size()) {
            if (out[i] == '\x1b') {
                ASSERT_EQ(out[i + 1], '[');
                size_t j = i + 2;
                bool priv = out[j] == '?';
                if (priv) ++j;
                std::vector<int> ps(1, 0);
                for (; !isalpha(static_cast<unsigned char>(out[j])); ++j)
                    if (out[j] == ';') ps.push_back(0);
                    else ps.back() = ps.back() * 10 + (out[j] - '0');
                char f = out[j];
                if (priv) shown.cursor_visible = f == 'h';
                else if (f == 'H') shown.row = ps[0], shown.col = ps.size() > 1 ? ps[1] : 1;
                else if (f == 'm') sgr(ps);
                else if (f == 'J') shown.cells.fill(Cell{' ', static_cast<uint8_t>(attr)});
                else ADD_FAILURE() << "unexpected sequence " << f;
                i = j + 1;
                continue;
            }
            auto lead = static_cast<unsigned char>(out[i]);
            size_t len = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
            char32_t cp = len == 1 ? lead : lead & (0x7F >> len);
            for (size_t k = 1; k < len; ++k) cp = cp << 6 | (out[i + k] & 0x3F);
            i += len;
            int ch = cp437_from_unicode(cp);
            ASSERT_GE(ch, 0);
            set(shown, shown.row, shown.col, static_cast<uint8_t>(ch), static_cast<uint8_t>(attr));
            if (shown.col < kCols) ++shown.col;
        }
    }
};

TEST(Renderer, SendsNothingWhenNothingChanged) {
    Frame f = blank_frame();
    set(f, 3, 3, 'x', 0x1E);
    EXPECT_EQ(render(&f, f), "");
}

TEST(Renderer, PaintsOnlyTheChangedCell) {
    Frame old = blank_frame();
    Frame now = old;
    set(now, 5, 10, 0xC4, 0x1E);
    EXPECT_EQ(render(&old, now), "\x1b[?25l\x1b[5;10H\x1b[0;93;44m\xe2\x94\x80\x1b[1;1H\x1b[?25h");
    // The cursor alone moves.
    Frame moved = now;
    moved.row = 7;
    moved.col = 2;
    EXPECT_EQ(render(&now, moved), "\x1b[7;2H");
    moved.cursor_visible = false;
    EXPECT_EQ(render(&now, moved), "\x1b[7;2H\x1b[?25l");
}

TEST(Renderer, ShowsCp437AsItsUnicodeGlyphs) {
    const std::vector<std::pair<uint8_t, std::string>> glyphs = {
        {0xC4, "\u2500"}, {0xC9, "\u2554"}, {0xCD, "\u2550"}, {0xBB, "\u2557"}, {0xB3, "\u2502"}, {0xDB, "\u2588"},
        {0xB0, "\u2591"}, {0xDC, "\u2584"}, {0x01, "\u263A"}, {0x18, "\u2191"}, {0x1A, "\u2192"}, {0x7F, "\u2302"},
        {0x82, "\u00E9"}, {0xE1, "\u00DF"}, {0xFE, "\u25A0"}, {0x00, " "},      {'A', "A"},
    };
    for (const auto& [ch, utf8] : glyphs) {
        std::string out;
        append_utf8(out, cp437_to_unicode(ch));
        EXPECT_EQ(out, utf8) << int(ch);
    }
    // Every byte but 0 (a blank) has a glyph of its own, so typed glyphs map back.
    for (int ch = 1; ch < 256; ++ch) EXPECT_EQ(cp437_from_unicode(cp437_to_unicode(static_cast<uint8_t>(ch))), ch);
}

TEST(Renderer, TurnsPcAttributesIntoSgr) {
    const std::vector<std::pair<uint8_t, std::string>> colours = {
        {0x07, "\x1b[0;37;40m"},    {0x70, "\x1b[0;30;47m"},    {0x1E, "\x1b[0;93;44m"},
        {0x4F, "\x1b[0;97;41m"},    {0x08, "\x1b[0;90;40m"},    {0x8C, "\x1b[0;91;40;5m"},
        {0x63, "\x1b[0;36;43m"},    {0x59, "\x1b[0;94;45m"},
    };
    for (const auto& [attr, sgr] : colours) EXPECT_EQ(sgr_of(attr), sgr) << int(attr);
}

TEST(Renderer, RewritesShortGapsAndJumpsLongOnes) {
    Frame old = blank_frame();
    Frame near = old, far = old;
    set(near, 2, 10, 'a', 0x07);
    set(near, 2, 13, 'b', 0x07);
    set(far, 2, 10, 'a', 0x07);
    set(far, 2, 40, 'b', 0x07);
    auto moves = [](const std::string& s) {
        size_t n = 0;
        for (size_t p = s.find('H'); p != std::string::npos; p = s.find('H', p + 1)) ++n;
        return n;
    };
    EXPECT_EQ(moves(render(&old, near)), 2u);  // to the first cell, and the cursor back home
    EXPECT_EQ(moves(render(&old, far)), 3u);
}

// Random screens and random changes: the diff always leaves the terminal
// showing the new frame, whatever the positions (the last column included).
TEST(Renderer, DiffLeavesTheTerminalShowingTheNewFrame) {
    std::mt19937 rng(1995);
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    TestTerminal term;
    Frame shown = blank_frame();
    term.play(render(nullptr, shown));
    for (int round = 0; round < 200; ++round) {
        Frame now = shown;
        int changes = 1 + pick(round % 10 == 0 ? 2000 : 12);
        for (int k = 0; k < changes; ++k) {
            int row = 1 + pick(25), col = pick(4) == 0 ? kCols - pick(3) : 1 + pick(kCols);
            set(now, row, col, static_cast<uint8_t>(1 + pick(255)), static_cast<uint8_t>(pick(256)));
        }
        now.row = 1 + pick(25);
        now.col = 1 + pick(kCols);
        now.cursor_visible = pick(5) != 0;
        term.play(render(&shown, now));
        ASSERT_TRUE(term.shown.cells == now.cells) << "round " << round;
        ASSERT_EQ(term.shown.row, now.row) << "round " << round;
        ASSERT_EQ(term.shown.col, now.col) << "round " << round;
        ASSERT_EQ(term.shown.cursor_visible, now.cursor_visible) << "round " << round;
        shown = now;
    }
}

TEST(Renderer, RepaintsEverythingAfterInvalidate) {
    VirtualScreen s;
    s.feed("\x1b[1;31mhello");
    Renderer r;
    std::string first = r.paint(s);
    EXPECT_NE(first.find("\x1b[2J"), std::string::npos);
    EXPECT_EQ(r.paint(s), "");
    s.feed("!");
    std::string diff = r.paint(s);
    EXPECT_NE(diff.find("\x1b[1;6H"), std::string::npos);
    EXPECT_EQ(diff.find("hello"), std::string::npos);
    r.invalidate();
    std::string again = r.paint(s);
    EXPECT_NE(again.find("hello!"), std::string::npos);
    EXPECT_NE(again.find("\x1b[2J"), std::string::npos);
}

}  // namespace
}  // namespace jobix
