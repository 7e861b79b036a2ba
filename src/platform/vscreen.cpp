// The ANSI driver's behaviour on our own cell array: the sequences the door
// and the sysop's screen files use, cursor wrap at column 80 and scrolling
// inside the region, so that what the sysop sees can be read back cell by cell.
#include "platform/vscreen.h"

#include <algorithm>

namespace jobix {

namespace {

// ANSI numbers its colours red-first, the PC blue-first: ANSI 1 (red) is PC 4.
constexpr int kAnsiToPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};
constexpr int kMaxParamValue = 9999;

}  // namespace

VirtualScreen::VirtualScreen() { cells_.fill(Cell{}); }

void VirtualScreen::feed(std::string_view bytes) {
    for (char c : bytes) {
        auto b = static_cast<uint8_t>(c);
        switch (parse_) {
        case Parse::Text:
            text_byte(b);
            break;
        case Parse::Escape:
            if (b == '[') {
                parse_ = Parse::Csi;
            } else if (b >= 0x20 && b <= 0x7E) {
                parse_ = Parse::Text;  // a two-byte sequence the driver does not know
            } else {
                // A lone ESC: dropped; the byte after it is ordinary input.
                parse_ = Parse::Text;
                text_byte(b);
            }
            break;
        case Parse::Csi:
            csi_byte(b);
            break;
        }
    }
}

void VirtualScreen::text_byte(uint8_t b) {
    switch (b) {
    case 7:  // the local beep is the console's business, not the screen's
        break;
    case 8:
        if (col_ > 1) --col_;
        break;
    case 9: {
        // DOS expands a tab into blanks up to the next multiple of eight.
        int n = 8 - (col_ - 1) % 8;
        for (int i = 0; i < n; ++i) put_char(' ');
        break;
    }
    case 10:
        line_feed();
        break;
    case 13:
        col_ = 1;
        break;
    case 27:
        start_sequence();
        break;
    default:
        put_char(b);
        break;
    }
}

void VirtualScreen::start_sequence() {
    parse_ = Parse::Escape;
    params_.fill(0);
    nparams_ = 0;
    seq_len_ = 0;
    odd_ = false;
}

void VirtualScreen::csi_byte(uint8_t b) {
    if (++seq_len_ > kMaxSequence) {
        parse_ = Parse::Text;
        return;
    }
    if (b >= '0' && b <= '9') {
        if (nparams_ == 0) nparams_ = 1;
        int& p = params_[nparams_ - 1];
        p = std::min(p * 10 + (b - '0'), kMaxParamValue);
    } else if (b == ';') {
        if (nparams_ == 0) nparams_ = 1;
        if (nparams_ < kMaxParams) ++nparams_;
    } else if (b >= 0x20 && b <= 0x3F) {
        odd_ = true;  // ':', private markers "<=>?" and intermediates: not the driver's
    } else if (b >= 0x40 && b <= 0x7E) {
        parse_ = Parse::Text;
        if (!odd_) run_sequence(static_cast<char>(b));
    } else {
        // A control or high byte cannot be part of a sequence: the broken
        // sequence is dropped and the byte counts as ordinary input.
        parse_ = Parse::Text;
        text_byte(b);
    }
}

void VirtualScreen::run_sequence(char final) {
    auto param = [this](int i, int def) { return i < nparams_ && params_[i] != 0 ? params_[i] : def; };
    int n = param(0, 1);
    switch (final) {
    case 'H':
    case 'f':
        set_cursor(param(0, 1), param(1, 1));
        break;
    case 'A':
        row_ = std::max(1, row_ - n);
        break;
    case 'B':
        row_ = std::min(kRows, row_ + n);
        break;
    case 'C':
        col_ = std::min(kCols, col_ + n);
        break;
    case 'D':
        col_ = std::max(1, col_ - n);
        break;
    case 'J':
        switch (param(0, 0)) {
        case 0: clear(row_, col_, kRows, kCols); break;
        case 1: clear(1, 1, row_, col_); break;
        case 2:
            // The driver homes the cursor with a full clear.
            clear(1, 1, kRows, kCols);
            row_ = col_ = 1;
            break;
        }
        break;
    case 'K':
        switch (param(0, 0)) {
        case 0: clear(row_, col_, row_, kCols); break;
        case 1: clear(row_, 1, row_, col_); break;
        case 2: clear(row_, 1, row_, kCols); break;
        }
        break;
    case 's':
        saved_row_ = row_;
        saved_col_ = col_;
        break;
    case 'u':
        set_cursor(saved_row_, saved_col_);
        break;
    case 'm':
        apply_sgr();
        break;
    default:  // ESC[6n among them: the local console answers no queries
        break;
    }
}

void VirtualScreen::apply_sgr() {
    if (nparams_ == 0) nparams_ = 1;  // ESC[m is ESC[0m
    for (int i = 0; i < nparams_; ++i) {
        int v = params_[i];
        if (v == 0) {
            fg_ = 7;
            bg_ = 0;
            bold_ = blink_ = reverse_ = hidden_ = false;
        } else if (v == 1) {
            bold_ = true;
        } else if (v == 5) {
            blink_ = true;
        } else if (v == 7) {
            reverse_ = true;
        } else if (v == 8) {
            hidden_ = true;
        } else if (v >= 30 && v <= 37) {
            fg_ = kAnsiToPc[v - 30];
        } else if (v >= 40 && v <= 47) {
            bg_ = kAnsiToPc[v - 40];
        }
    }
    compose_attr();
}

void VirtualScreen::compose_attr() {
    int fore = reverse_ ? bg_ : fg_;
    int back = reverse_ ? fg_ : bg_;
    if (bold_) fore |= 8;
    if (hidden_) fore = back;
    attr_ = static_cast<uint8_t>(fore | back << 4 | (blink_ ? 0x80 : 0));
}

void VirtualScreen::set_attr(uint8_t attr) {
    fg_ = attr & 7;
    bold_ = (attr & 8) != 0;
    bg_ = (attr >> 4) & 7;
    blink_ = (attr & 0x80) != 0;
    reverse_ = hidden_ = false;
    attr_ = attr;
}

void VirtualScreen::put_char(uint8_t ch) {
    at(row_, col_) = Cell{ch, attr_};
    if (col_ < kCols) {
        ++col_;
    } else {
        // The driver wraps as soon as the last column is written.
        col_ = 1;
        line_feed();
    }
}

void VirtualScreen::line_feed() {
    if (row_ == bottom_)
        scroll_up();
    else if (row_ < kRows)
        ++row_;
}

void VirtualScreen::scroll_up() {
    auto first = cells_.begin() + (top_ - 1) * kCols;
    auto last = cells_.begin() + bottom_ * kCols;
    std::copy(first + kCols, last, first);
    std::fill(last - kCols, last, Cell{' ', attr_});
}

void VirtualScreen::clear(int from_row, int from_col, int to_row, int to_col) {
    auto first = cells_.begin() + (from_row - 1) * kCols + (from_col - 1);
    auto last = cells_.begin() + (to_row - 1) * kCols + to_col;
    std::fill(first, last, Cell{' ', attr_});
}

void VirtualScreen::put(int row, int col, std::string_view text, uint8_t attr) {
    if (row < 1 || row > kRows) return;
    for (size_t i = 0; i < text.size(); ++i) {
        long c = col + static_cast<long>(i);
        if (c > kCols) break;
        if (c >= 1) at(row, static_cast<int>(c)) = Cell{static_cast<uint8_t>(text[i]), attr};
    }
}

const Cell& VirtualScreen::cell(int row, int col) const {
    static const Cell kBlank{};
    if (row < 1 || row > kRows || col < 1 || col > kCols) return kBlank;
    return cells_[(row - 1) * kCols + (col - 1)];
}

void VirtualScreen::set_cursor(int row, int col) {
    row_ = std::clamp(row, 1, kRows);
    col_ = std::clamp(col, 1, kCols);
}

void VirtualScreen::set_region(int top, int bottom) {
    if (top < 1 || bottom > kRows || top > bottom) return;
    top_ = top;
    bottom_ = bottom;
}

VirtualScreen::Snapshot VirtualScreen::snapshot() const { return Snapshot{cells_, row_, col_, attr_}; }

void VirtualScreen::restore(const Snapshot& s) {
    cells_ = s.cells;
    set_cursor(s.row, s.col);
    set_attr(s.attr);
}

}  // namespace jobix
