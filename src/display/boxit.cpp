// BOXIT: a frame in one of four border styles with an optional centred
// title, an optional fill, and a drop shadow that darkens the cells the
// local screen already shows.
#include "display/boxit.h"

#include <algorithm>
#include <string>

#include "display/cprint.h"
#include "platform/platform.h"

namespace jobix {

namespace {

// CP437 border characters.
struct Borders {
    char top_left, top_right, bottom_left, bottom_right;
    char vertical, horizontal;
    char left_of_title, right_of_title;
};

constexpr Borders kBlank{' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
constexpr Borders kStyles[] = {
    {'\xDA', '\xBF', '\xC0', '\xD9', '\xB3', '\xC4', '\xB4', '\xC3'},  // single
    {'\xC9', '\xBB', '\xC8', '\xBC', '\xBA', '\xCD', '\xB5', '\xC6'},  // double
    {'\xD6', '\xB7', '\xD3', '\xBD', '\xBA', '\xC4', '\xB4', '\xC3'},  // double sides
    {'\xD5', '\xB8', '\xD4', '\xBE', '\xB3', '\xCD', '\xB5', '\xC6'},  // double top and bottom
};

std::string times(int count, char c) { return std::string(static_cast<size_t>(std::max(0, count)), c); }

void piece(const std::string& text, int16_t row, int16_t col, int16_t colour, int16_t background) {
    CPRINT(text, colour, background, 0, 0, row, col, 0, 0, 0, 0);
}

// Rewrites the cells (row, from..to) in a darker colour on the shadow
// background, keeping their characters. Cells past column 80 are left out;
// rows 24 and 25 are the sysop's status lines, which the print cannot reach.
void shadow(int row, int from, int to, int16_t background) {
    if (row < 1 || row > 23 || from < 1) return;
    const VirtualScreen& screen = platform().console().screen();
    std::string chars;
    uint8_t last_attr = 0;
    for (int col = from; col <= std::min(to, 80); ++col) {
        chars.push_back(static_cast<char>(screen.cell(row, col).ch));
        last_attr = screen.cell(row, col).attr;
    }
    if (chars.empty()) return;
    const int fg = last_attr & 15;
    const auto shade = static_cast<int16_t>(fg >= 9 ? fg - 8 : 8);
    piece(chars, static_cast<int16_t>(row), static_cast<int16_t>(from), shade, background);
}

}  // namespace

void BOXIT(int16_t top, int16_t left, int16_t bottom, int16_t right, int16_t style,
           int16_t border_colour, int16_t border_background, int16_t fill_colour,
           int16_t fill_background, int16_t fill_char, int16_t shadow_background,
           const std::string& title, int16_t title_colour, int16_t title_background) {
    const Borders& b = style >= 1 && style <= 4 ? kStyles[style - 1] : kBlank;
    const int w = right - left - 1;
    const bool filled = fill_colour != 0 || fill_background != 0;
    const bool shadowed = shadow_background >= 0 && shadow_background <= 7;

    auto border = [&](const std::string& text, int16_t row, int16_t col) {
        piece(text, row, col, border_colour, border_background);
    };

    if (!title.empty() && static_cast<int>(title.size()) <= w - 4) {
        const std::string t = " " + title + " ";
        const int spare = w - static_cast<int>(t.size());
        const int n = spare / 2 - 1;
        border(b.top_left + times(n, b.horizontal) + b.left_of_title, top, left);
        piece(t, 0, 0, title_colour, title_background);
        border(b.right_of_title + times(n + spare % 2, b.horizontal) + b.top_right, 0, 0);
    } else {
        border(b.top_left + times(w, b.horizontal) + b.top_right, top, left);
    }

    for (int r = top + 1; r <= bottom - 1; ++r) {
        const auto row = static_cast<int16_t>(r);
        border(std::string(1, b.vertical), row, left);
        if (filled) piece(times(w, static_cast<char>(fill_char & 0xFF)), 0, 0, fill_colour, fill_background);
        border(std::string(1, b.vertical), row, right);
        if (shadowed) shadow(r, right + 1, right + 2, shadow_background);
    }

    border(b.bottom_left + times(w, b.horizontal) + b.bottom_right, bottom, left);

    if (shadowed) {
        shadow(bottom, right + 1, right + 2, shadow_background);
        shadow(bottom + 1, left + 2, right + 2, shadow_background);
    }
    if (filled) set_local_colour(fill_colour, fill_background);
}

}  // namespace jobix
