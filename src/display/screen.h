// The screen helpers every screen uses on top of CPRINT: clear screen,
// line ends, clear to end of line, the heading bar, the standard screen
// heading, and saving and repainting the local screen around chat and shell.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace jobix {

// Clears both screens and puts the cursor model at (1, 1). `background` is
// normalised in the caller's variable to 0..7 (8..31 lose their multiple
// of 8, 32 and above become 0). Redraws the status line locally.
void CLRSCR(int16_t& background);

// `count` line ends (nothing below 1); the cursor model stays on row 23 at
// the bottom; the column becomes 1.
void NEWLINES(int16_t count);

// Clears from (row, col) to the end of the line on both screens; nothing
// off rows 1..23 or columns 1..80.
void CLREOL(int16_t row, int16_t col, int16_t background);

// The three-line heading bar (half block, full block, half block), ANSI only.
void TITLEBAR();

// The standard screen heading: clear, the bar, and `title` centred in blue
// on the bar's light grey middle row.
void screen_heading(std::string_view title);

// One local text screen: 80 x 25 cells, row by row, the character in the
// low byte and the attribute in the high byte.
using ScreenImage = std::array<uint16_t, 2000>;

// Copies the local screen into `image`. There is one display page, so
// `page` reads it whatever its value, and `snow_check` has nothing to avoid.
void SCRSAVE(ScreenImage& image, int16_t page, int16_t snow_check);

// A PC attribute as CPRINT colours: foreground (plus 16 when it blinks)
// and background.
void ATTR2COLOURS(int16_t attribute, int16_t& foreground, int16_t& background);

// Paints rows 1 to 23 of `image` on both screens after a clear, in runs of
// equal colours; rows 24 and 25 (the status lines) are left alone.
void REPAINT(const ScreenImage& image);

}  // namespace jobix
