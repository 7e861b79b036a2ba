// Framed boxes with an optional title, fill and drop shadow, drawn on both
// screens through CPRINT; the shadow darkens what the local screen shows.
#pragma once

#include <cstdint>
#include <string>

namespace jobix {

// Styles: 1 single, 2 double, 3 double sides with single top and bottom,
// 4 single sides with double top and bottom; any other draws blanks.
// The inside is filled when the fill colour or fill background is nonzero.
// A title longer than the inner width less 4 is dropped. A shadow
// background of 0..7 draws a shadow on it, any other value none.
void BOXIT(int16_t top, int16_t left, int16_t bottom, int16_t right, int16_t style,
           int16_t border_colour, int16_t border_background, int16_t fill_colour,
           int16_t fill_background, int16_t fill_char, int16_t shadow_background,
           const std::string& title, int16_t title_colour, int16_t title_background);

}  // namespace jobix
