// Turns the bytes a terminal sends for its keys into the PC keyboard's form:
// an ordinary key is its character, an extended key is character 0 followed
// by the scan code. Pure: bytes in, an answer out; the caller keeps the
// bytes not yet used and owns the timeout that tells a lone Esc.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace jobix {

enum class KeyStatus {
    Key,      // `key` holds a key made of the first `used` bytes
    Partial,  // the bytes begin a sequence: wait for more (or the timeout)
    Unknown,  // the first `used` bytes are no key we know: drop them
};

struct KeyResult {
    KeyStatus status;
    size_t used = 0;
    std::string key;
};

// How long a lone Esc waits for the rest of a sequence before it is a key.
inline constexpr double kEscTimeout = 0.05;

// Decodes the first key of `bytes` (which must not be empty). With
// `timed_out` the bytes will get no continuation: a pending Esc is the Esc key
// (or Esc with the next letter an Alt key), and a cut UTF-8 character is dropped.
// Bytes 8 and 127 both pass unchanged, for the input routine takes either
// as Backspace; typed UTF-8 becomes the CP437 byte of the same glyph.
KeyResult decode_key(std::string_view bytes, bool timed_out);

}  // namespace jobix
