// The terminal I/O core under every screen of the door: one poll step of
// the caller's line and the local keyboard, key codes, input purges, the
// seconds-of-day clock, timed pauses and the local backspace.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace jobix {

// What one poll step found: R from the caller (empty in local mode, else one
// character, code 0 when nothing came) and L from the local keyboard (empty,
// one character, or character 0 and the scan code of an extended key).
struct PolledKeys {
    std::string caller;  // R
    std::string local;   // L
};

// One step of every input loop. In remote mode it first asks the carrier
// and, when it is gone, takes the carrier-lost path (never returning).
// With UseFossil 1 a "*" from the caller is dropped; a DEL from the caller
// is Backspace (character 8).
PolledKeys poll_keys();
// The same step after a readiness check: a side that had nothing is not
// read (its answer is what reading it would have given), so a key costs one
// check and one read.
PolledKeys poll_keys(Readiness ready);

// The carrier-lost path lives in the framework above (CARRIERLOST); the
// framework installs it here once at start-up. When none is installed, or
// it returns, the program ends by throwing ProgramEnd.
using CarrierLostPath = void (*)();
void set_carrier_lost_path(CarrierLostPath path);

// fw.key_code = the first two characters of `key` (padded with code 0) as a
// little-endian int16: an ordinary key's character code, an extended key's
// scan code x 256.
void KEYCODE(std::string_view key);

// Mode 1: the caller's side; 2: the local keyboard; anything else: both.
// The line is purged also in local mode (harmless without a port).
void PURGEINPUT(int16_t mode);
// Reads and discards local keys until none is left.
void FLUSHKEYBOARD();

// Seconds since midnight of the platform clock, 0..86399.
int32_t CLOCKSECONDS();
// The same of one reading of the clock.
int32_t clock_seconds_of(const DateTime& t);
// Waits n x 18 ticks of the 18.2 Hz timer, polling nothing; n <= 0 returns
// at once.
void PAUSESECS(int16_t n);

// Erases the cell left of the local cursor (from column 1: the last column
// of the row above; at the top-left corner: that corner) and leaves its row
// and column in fw.cur_row / fw.cur_col.
void LOCALBACKSPACE();

}  // namespace jobix
