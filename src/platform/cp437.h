// The PC's character set (code page 437) against Unicode: the renderer shows
// every cell byte as its glyph in UTF-8, and the key decoder turns typed
// UTF-8 back into the byte the door expects.
#pragma once

#include <cstdint>
#include <string>

namespace jobix {

// The glyph that the PC's text screen shows for a byte, control bytes and
// 127 included (0 shows as a blank).
char32_t cp437_to_unicode(uint8_t ch);

// The byte whose glyph is `cp`, or -1 when code page 437 has none.
int cp437_from_unicode(char32_t cp);

// Appends the UTF-8 form of a code point.
void append_utf8(std::string& out, char32_t cp);

}  // namespace jobix
