// The terminal I/O core: the poll step over the caller's line and the local
// keyboard, key codes, purges, the seconds-of-day clock, timed pauses and
// the local backspace.
#include "display/terminal_io.h"

#include <string>

#include "platform/platform.h"
#include "platform/serial.h"
#include "session/framework.h"
#include "session/program_end.h"
#include "session/session_record.h"

namespace jobix {

namespace {

CarrierLostPath carrier_lost_path = nullptr;

// The PC timer runs at 18.2 Hz; a pause unit is 18 of its ticks.
constexpr double kTicksPerSecond = 18.2;
constexpr int kTicksPerUnit = 18;

[[noreturn]] void carrier_lost() {
    if (carrier_lost_path) carrier_lost_path();
    // The path ends the session; should it come back, the session still
    // cannot go on without a caller.
    throw ProgramEnd{};
}

}  // namespace

void set_carrier_lost_path(CarrierLostPath path) { carrier_lost_path = path; }

PolledKeys poll_keys() { return poll_keys(Readiness{true, true}); }

PolledKeys poll_keys(Readiness ready) {
    PolledKeys keys;
    if (sess.LocalMode == 0) {
        if ((ready.line ? COMNOCARRIER() : com_no_carrier_unread()) != 0) carrier_lost();
        // A code 0 (nothing waited) stays a one-character string: every
        // input routine passes over it as a non-printing character.
        keys.caller.assign(1, static_cast<char>(ready.line ? COMREAD() : 0));
        // FOSSIL callers cannot send "*": the framework keeps it for itself.
        if (sess.UseFossil == 1 && keys.caller == "*") keys.caller.clear();
        // Today's terminals send DEL for their Backspace key: it is the
        // caller's Backspace, never a character of an answer.
        if (keys.caller == "\x7f") keys.caller = "\b";
    }
    if (ready.keys) keys.local = platform().console().read_key();
    return keys;
}

void KEYCODE(std::string_view key) {
    auto byte = [&](size_t i) { return i < key.size() ? static_cast<unsigned char>(key[i]) : 0u; };
    fw.key_code = static_cast<int16_t>(byte(0) | (byte(1) << 8));
}

void FLUSHKEYBOARD() {
    Console& console = platform().console();
    while (!console.read_key().empty()) {
    }
}

void PURGEINPUT(int16_t mode) {
    if (mode != 2) COMPURGE();
    if (mode != 1) FLUSHKEYBOARD();
}

int32_t CLOCKSECONDS() { return clock_seconds_of(platform().clock().now()); }

int32_t clock_seconds_of(const DateTime& t) { return t.hour * 3600 + t.minute * 60 + t.second; }

void PAUSESECS(int16_t n) {
    if (n <= 0) return;
    platform().clock().sleep(n * kTicksPerUnit / kTicksPerSecond);
}

void LOCALBACKSPACE() {
    Console& console = platform().console();
    VirtualScreen& screen = console.screen();
    int row = screen.cursor_row();
    int col = screen.cursor_col();
    if (col > 1) {
        --col;
    } else if (row > 1) {
        --row;
        col = VirtualScreen::kCols;
    }
    // The blank goes straight into the cell in the current colour: written
    // through the ANSI driver, a blank in column 80 of the region's last row
    // would scroll the session. The cursor is left on the erased cell, where
    // the caller of this puts it anyway.
    screen.put(row, col, " ", screen.attr());
    screen.set_cursor(row, col);
    console.present();
    fw.cur_row = static_cast<int16_t>(row);
    fw.cur_col = static_cast<int16_t>(col);
}

}  // namespace jobix
