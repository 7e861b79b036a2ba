// Code page 437 to UTF-8 for a UTF-8 caller's screen, and the caller's typed
// UTF-8 back to one CP437 key per character.
#include "platform/caller_charset.h"

#include "platform/cp437.h"

namespace jobix {

const char* charset_name(Charset c) { return c == Charset::Utf8 ? "UTF-8" : "CP437"; }

std::string cp437_to_utf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 2);
    for (char ch : bytes) {
        const auto b = static_cast<uint8_t>(ch);
        if (b < 0x80)
            out += ch;
        else
            append_utf8(out, cp437_to_unicode(b));
    }
    return out;
}

int Utf8Keys::take(uint8_t b) {
    if (need_ > 0) {
        if (b >= low_ && b <= high_) {
            cp_ = (cp_ << 6) | (b & 0x3F);
            low_ = 0x80;
            high_ = 0xBF;
            if (--need_ > 0) return -1;
            // Only the upper half of the set is reached by a multibyte
            // character: a picture glyph of a control byte (a smiley for
            // 0x01, a note for CR, the house for DEL) must never act as one.
            const int ch = cp437_from_unicode(cp_);
            return ch >= 0x80 ? ch : -1;
        }
        need_ = 0;  // the sequence is broken: it goes whole; this byte starts afresh
    }
    if (b < 0x80) return b;
    // Lead bytes, with the range of the first continuation byte that keeps
    // the form shortest and out of the surrogates and beyond U+10FFFF.
    low_ = 0x80;
    high_ = 0xBF;
    if (b >= 0xC2 && b <= 0xDF) {
        need_ = 1;
        cp_ = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
        need_ = 2;
        cp_ = b & 0x0F;
        if (b == 0xE0) low_ = 0xA0;
        if (b == 0xED) high_ = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        need_ = 3;
        cp_ = b & 0x07;
        if (b == 0xF0) low_ = 0x90;
        if (b == 0xF4) high_ = 0x8F;
    }
    // A stray continuation byte, C0, C1 and F5..FF: no key, nothing pending.
    return -1;
}

}  // namespace jobix
