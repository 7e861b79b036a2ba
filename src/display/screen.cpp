// Clear screen, line ends, clear to end of line, the heading bar and the
// standard heading, and the save and repaint of the local screen that the
// sysop's chat and shell wrap around themselves.
#include "display/screen.h"

#include <string>

#include "display/cprint.h"
#include "display/output.h"
#include "display/status_line.h"
#include "platform/platform.h"
#include "session/framework.h"
#include "session/session_record.h"

namespace jobix {

namespace {

constexpr std::string_view kCrlf = "\r\n";

// The CP437 blocks of the heading bar.
constexpr char kLowerHalf = '\xDC';
constexpr char kFullBlock = '\xDB';
constexpr char kUpperHalf = '\xDF';

void place_local_cursor(int row, int col) {
    Console& console = platform().console();
    console.screen().set_cursor(row, col);
    console.present();
}

}  // namespace

void CLRSCR(int16_t& background) {
    fw.cur_row = 1;
    fw.cur_col = 1;
    if (background >= 32)
        background = 0;
    else if (background >= 8)
        background = static_cast<int16_t>(background % 8);

    const std::string s = colour_sequence(15, background) + "\x1b[2J";

    if (sess.LocalDisplay == -1) {
        cons_write(1, 1, sess.AnsiEnabled == -1 ? s + std::string(kCrlf) : std::string("\x1b[2J"));
        STATLINE();
    }
    caller_out(sess.AnsiEnabled == -1 ? s : std::string("\f"));
}

void NEWLINES(int16_t count) {
    if (count < 1) return;
    for (int16_t i = 0; i < count; ++i) {
        if (sess.LocalDisplay == -1) {
            // Ordinary output goes on from where the print placed the local
            // cursor, on the model's row: a text that filled column 80 has
            // already wrapped the device's cursor, and its line end must not
            // advance a second row (nor scroll the session from row 22).
            platform().console().screen().set_cursor(fw.cur_row, 1);
            local_out(kCrlf);
        }
        caller_out(kCrlf);
        if (++fw.cur_row > 23) {
            fw.cur_row = 23;
            // A terminal scrolling its whole screen needs a second line end
            // to scroll as the local region does; one with the session's
            // region scrolls there itself. The caller's own Enter already
            // moved its cursor a line on.
            if (!fw.caller_region && fw.last_answer != "\r") caller_out(kCrlf);
        }
    }
    fw.cur_col = 1;
}

void CLREOL(int16_t row, int16_t col, int16_t background) {
    if (row < 1 || row > 23 || col < 1 || col > 80) return;
    const std::string c = colour_sequence(15, background) + "\x1b[0K";

    cons_write(row, col, c + std::string(kCrlf));
    if (sess.LocalMode == 0) {
        CPRINT(std::string(), 0, 0, 0, 0, row, col, 0, 0, 0, 0);
        if (sess.AnsiEnabled == -1) caller_out(c);
    }
    CPRINT(std::string(), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    if (sess.LocalDisplay == -1) place_local_cursor(fw.cur_row, fw.cur_col);
}

void TITLEBAR() {
    if (sess.AnsiEnabled == 0) return;
    fw.msg_line.assign(80, kLowerHalf);
    SAYLINE(8);
    fw.msg_line.assign(80, kFullBlock);
    SAYLINE(7);
    fw.msg_line.assign(80, kUpperHalf);
    SAYLINE(8);
}

void screen_heading(std::string_view title) {
    int16_t black = 0;
    CLRSCR(black);
    TITLEBAR();
    CPRINT(std::string(title), 1, 7, 0, 0, 2, 1, 1, 1, 0, 1);
}

void SCRSAVE(ScreenImage& image, int16_t /*page*/, int16_t /*snow_check*/) {
    const VirtualScreen::Cells& cells = platform().console().screen().cells();
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<uint16_t>(cells[i].ch | (cells[i].attr << 8));
}

void ATTR2COLOURS(int16_t attribute, int16_t& foreground, int16_t& background) {
    foreground = static_cast<int16_t>((attribute & 15) + ((attribute & 128) ? 16 : 0));
    background = static_cast<int16_t>((attribute >> 4) & 7);
}

void REPAINT(const ScreenImage& image) {
    int16_t black = 0;
    CLRSCR(black);

    auto print = [](const std::string& text, int16_t fg, int16_t bg, bool blink, int16_t newline) {
        CPRINT(text, fg, bg, blink ? -1 : 0, 0, 0, 0, newline, 0, 0, 0);
    };

    std::string run;
    int16_t prev_fg = 0, prev_bg = 0;
    ATTR2COLOURS(static_cast<int16_t>(image[0] >> 8), prev_fg, prev_bg);
    bool prev_blink = false;

    for (int row = 1; row <= 23; ++row) {
        for (int col = 1; col <= 80; ++col) {
            const uint16_t cell = image[(row - 1) * 80 + (col - 1)];
            const char ch = static_cast<char>(cell & 0xFF);
            int16_t fg = 0, bg = 0;
            ATTR2COLOURS(static_cast<int16_t>(cell >> 8), fg, bg);
            const bool blink = fg > 15;
            if (blink) fg = static_cast<int16_t>(fg - 16);

            if (fg == prev_fg && bg == prev_bg && blink == prev_blink) {
                run.push_back(ch);
                continue;
            }
            print(run, prev_fg, prev_bg, prev_blink, 0);
            print(std::string(1, ch), fg, bg, blink, 0);
            run.clear();
            prev_fg = fg;
            prev_bg = bg;
            prev_blink = blink;
        }
        print(run, prev_fg, prev_bg, prev_blink, row < 23 ? 1 : 0);
        run.clear();
    }
}

}  // namespace jobix
