// The local screen as our own 80 x 25 array of cells, each a CP437 character
// and a PC attribute byte, with an interpreter of the ANSI driver's sequences.
// Bytes go in, cells come out; it never touches a file descriptor.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace jobix {

struct Cell {
    uint8_t ch = ' ';
    uint8_t attr = 0x07;  // foreground 0..15, background 0..7 << 4, bit 7 blink
    bool operator==(const Cell&) const = default;
};

class VirtualScreen {
public:
    static constexpr int kRows = 25;
    static constexpr int kCols = 80;
    using Cells = std::array<Cell, kRows * kCols>;

    struct Snapshot {
        Cells cells;
        int row, col;
        uint8_t attr;
    };

    VirtualScreen();

    // Interprets bytes as the ANSI driver would: text at the cursor in the
    // current attribute, ESC[...H/f/A/B/C/D/J/K/s/u/m; others dropped.
    // Every byte is a glyph except BEL (ignored), BS, TAB, LF, CR and ESC.
    // A sequence may be split across calls.
    void feed(std::string_view bytes);

    // Writes text straight into cells (status lines): no scrolling, no
    // sequences, the cursor is not moved. Clipped at column 80.
    void put(int row, int col, std::string_view text, uint8_t attr);

    // 1-based; a position off the screen reads as a blank in 7 on 0.
    const Cell& cell(int row, int col) const;
    const Cells& cells() const { return cells_; }

    int cursor_row() const { return row_; }  // 1-based
    int cursor_col() const { return col_; }
    void set_cursor(int row, int col);  // held to the screen
    bool cursor_visible() const { return cursor_visible_; }
    void set_cursor_visible(bool visible) { cursor_visible_ = visible; }

    // The attribute that text and clears use; SGR sequences change it.
    uint8_t attr() const { return attr_; }
    void set_attr(uint8_t attr);

    // The scrolling region (rows top..bottom, 1-based). The cursor stays
    // where it is; a region that is empty or off the screen is ignored.
    void set_region(int top, int bottom);
    int region_top() const { return top_; }
    int region_bottom() const { return bottom_; }

    Snapshot snapshot() const;
    void restore(const Snapshot& s);

private:
    enum class Parse : uint8_t { Text, Escape, Csi };
    static constexpr int kMaxParams = 16;
    static constexpr int kMaxSequence = 64;  // bytes; a longer one is junk

    Cells cells_;
    int row_ = 1, col_ = 1;
    int saved_row_ = 1, saved_col_ = 1;
    int top_ = 1, bottom_ = kRows;
    bool cursor_visible_ = true;
    uint8_t attr_ = 0x07;

    // Parser state of an escape sequence in progress.
    Parse parse_ = Parse::Text;
    std::array<int, kMaxParams> params_{};
    int nparams_ = 0;
    int seq_len_ = 0;
    bool odd_ = false;  // private marker or intermediate byte: not ours

    // The SGR state that attr_ is made of (colours in PC order).
    int fg_ = 7, bg_ = 0;
    bool bold_ = false, blink_ = false, reverse_ = false, hidden_ = false;

    Cell& at(int row, int col) { return cells_[(row - 1) * kCols + (col - 1)]; }
    void put_char(uint8_t ch);
    void line_feed();
    void scroll_up();
    void clear(int from_row, int from_col, int to_row, int to_col);
    void text_byte(uint8_t b);
    void start_sequence();
    void csi_byte(uint8_t b);
    void run_sequence(char final);
    void apply_sgr();
    void compose_attr();
};

}  // namespace jobix
