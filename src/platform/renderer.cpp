// The frame diff: unchanged cells are skipped with a cursor move, short gaps
// are rewritten instead because that is shorter than the move.
#include "platform/renderer.h"

#include "platform/cp437.h"

namespace jobix {

namespace {

constexpr int kRows = VirtualScreen::kRows;
constexpr int kCols = VirtualScreen::kCols;
// Unchanged cells worth rewriting rather than jumping over: a cursor move
// costs at least six bytes.
constexpr int kMaxGap = 4;
// PC colour order (blue first) to ANSI order (red first).
constexpr int kPcToAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};

constexpr const char* kHideCursor = "\x1b[?25l";
constexpr const char* kShowCursor = "\x1b[?25h";

void move_to(std::string& out, int row, int col) {
    out += "\x1b[" + std::to_string(row) + ';' + std::to_string(col) + 'H';
}

// Paints cells and remembers where the terminal's cursor and colours are.
struct Painter {
    const Frame& now;
    std::string out;
    int row = 0, col = 0;  // terminal cursor; 0 when unknown
    int attr = -1;         // terminal attribute; -1 when unknown

    void cell(int r, int c) {
        const Cell& cl = now.cells[(r - 1) * kCols + (c - 1)];
        if (cl.attr != attr) {
            out += sgr_of(cl.attr);
            attr = cl.attr;
        }
        append_utf8(out, cp437_to_unicode(cl.ch));
        // After the last column the terminal's cursor is in its pending-wrap
        // state; only a move makes it certain again.
        col = c < kCols ? c + 1 : 0;
        row = col ? r : 0;
    }

    void changed(int r, int c) {
        if (row == r && col && col <= c && c - col <= kMaxGap) {
            while (col < c) cell(r, col);
        } else if (row != r || col != c) {
            move_to(out, r, c);
            row = r;
            col = c;
        }
        cell(r, c);
    }
};

}  // namespace

Frame frame_of(const VirtualScreen& screen) {
    return Frame{screen.cells(), screen.cursor_row(), screen.cursor_col(), screen.cursor_visible()};
}

std::string sgr_of(uint8_t attr) {
    int fg = attr & 0x0F, bg = (attr >> 4) & 7;
    // High intensity as the bright colours 90..97: bold would also change the font.
    std::string s = "\x1b[0;" + std::to_string((fg & 8 ? 90 : 30) + kPcToAnsi[fg & 7]) + ';' +
                    std::to_string(40 + kPcToAnsi[bg]);
    if (attr & 0x80) s += ";5";
    return s + 'm';
}

std::string render(const Frame* old, const Frame& now) {
    Painter p{now, {}};
    for (int r = 1; r <= kRows; ++r)
        for (int c = 1; c <= kCols; ++c) {
            int i = (r - 1) * kCols + (c - 1);
            if (!old || old->cells[i] != now.cells[i]) p.changed(r, c);
        }

    std::string out;
    bool visible;  // what the terminal's cursor is while the cells are painted
    if (!old) {
        out = std::string(kHideCursor) + "\x1b[0m\x1b[2J";
        visible = false;
    } else {
        visible = old->cursor_visible;
        if (!p.out.empty() && visible) {
            // Hidden while painting, so it does not flicker across the screen.
            out = kHideCursor;
            visible = false;
        }
        if (p.out.empty()) {
            p.row = old->row;
            p.col = old->col;
        }
    }
    out += p.out;
    if (p.row != now.row || p.col != now.col) move_to(out, now.row, now.col);
    if (visible != now.cursor_visible) out += now.cursor_visible ? kShowCursor : kHideCursor;
    return out;
}

std::string Renderer::paint(const VirtualScreen& screen) {
    Frame now = frame_of(screen);
    std::string out = render(last_ ? &*last_ : nullptr, now);
    last_ = now;
    return out;
}

}  // namespace jobix
