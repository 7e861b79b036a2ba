// The caller's character set: what a UTF-8 terminal needs so that it shows
// and types the door's code-page-437 bytes. Bytes in, bytes out; the serial
// component applies it to everything the door itself sends and reads.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace jobix {

// Auto: undecided until the ANSI probe looks at the caller's terminal;
// until then the line carries code page 437 as it is.
enum class Charset : uint8_t { Auto, Cp437, Utf8 };

// The name the session log and the sysop see: "UTF-8" or "CP437" (Auto is
// still CP437 on the wire).
const char* charset_name(Charset c);

// The door's bytes as a UTF-8 terminal needs them: every byte 0x80..0xFF
// becomes its glyph in UTF-8; control bytes and escape sequences, all below
// 0x80, pass unchanged.
std::string cp437_to_utf8(std::string_view bytes);

// What a UTF-8 caller types, one byte at a time, turned into keys: an ASCII
// byte is its own key; a whole multibyte character is one key, its CP437
// byte (0x80..0xFF), or nothing when code page 437 has no such character.
// Broken sequences, stray continuation bytes, overlong forms and bytes that
// UTF-8 never uses give no key.
class Utf8Keys {
public:
    // The key the byte completes (0..255), or -1 when none (yet).
    int take(uint8_t byte);
    void reset() { need_ = 0; }

private:
    char32_t cp_ = 0;
    int need_ = 0;              // continuation bytes still to come
    uint8_t low_ = 0x80, high_ = 0xBF;  // range of the next continuation byte
};

}  // namespace jobix
