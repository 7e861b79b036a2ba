// Big letters and plain messages on the sysop's local screen: the attribute
// byte of a colour pair, BIGTEXT from our own 8 x 8 glyphs, the "ERROR!"
// banner, and the framework's plain local messages (start-up errors, the
// error trap), which the sysop sees whatever the display switch says.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace jobix {

// One character cell of the big font: rows top to bottom, bit 7 the
// leftmost dot.
using Glyph = std::array<uint8_t, 8>;
// Our glyph for a character; printable ASCII (32..126) is drawn, anything
// else is blank.
const Glyph& glyph_8x8(unsigned char ch);

// The local text attribute: background x 16 + (colour AND 15), plus 128
// for the blinking colours 16 and above.
int16_t ATTRBYTE(int16_t colour, int16_t background);

// Draws `text` in big letters on the local screen only: character k (from
// 1) covers columns col + 8(k - 1) .. col + 8k - 1 of rows row .. row + 7;
// each dot is the first character of `fill` (a full block when empty) in
// `attribute`. Cells off the screen are skipped.
void BIGTEXT(const std::string& text, const std::string& fill, int16_t row, int16_t col,
             int16_t attribute);

// "ERROR!" in "#" at row 8, column 20, blinking bright white on red.
void draw_error_banner();

// Ordinary local output: clear the local screen (white on black, cursor
// home), and text at (row, col) in a colour pair (a foreground of 16..31
// blinks); row 0 writes where the local cursor stands.
void local_clear();
void local_print(int row, int col, std::string_view text, int16_t colour, int16_t background);

// A pause of `seconds` that a local key ends early (the key is used up).
// Waits in the platform's wait primitive, never in a busy loop.
void pause_or_local_key(double seconds);

}  // namespace jobix
