// The terminal's key sequences (xterm, the Linux console and their kin) and
// the PC scan codes they stand for.
#include "platform/key_decoder.h"

#include "platform/cp437.h"

namespace jobix {

namespace {

constexpr char kEsc = 27;

struct SeqKey {
    std::string_view name;  // what follows ESC "[" (first parameter and final) or ESC "O"
    int scan;
};

// After ESC "[": the first parameter (if the final is "~") and the final
// byte; modifier parameters are ignored, so Shift-Up still is Up.
constexpr SeqKey kCsiKeys[] = {
    {"A", 0x48},   {"B", 0x50},   {"C", 0x4D},   {"D", 0x4B},   {"H", 0x47},   {"F", 0x4F},
    {"Z", 0x0F},   {"P", 0x3B},   {"Q", 0x3C},   {"R", 0x3D},   {"S", 0x3E},   {"1~", 0x47},
    {"2~", 0x52},  {"3~", 0x53},  {"4~", 0x4F},  {"5~", 0x49},  {"6~", 0x51},  {"7~", 0x47},
    {"8~", 0x4F},  {"11~", 0x3B}, {"12~", 0x3C}, {"13~", 0x3D}, {"14~", 0x3E}, {"15~", 0x3F},
    {"17~", 0x40}, {"18~", 0x41}, {"19~", 0x42}, {"20~", 0x43}, {"21~", 0x44}, {"23~", 0x85},
    {"24~", 0x86},
};

// After ESC "O" (xterm's application cursor keys and its F1..F4).
constexpr SeqKey kSs3Keys[] = {
    {"A", 0x48}, {"B", 0x50}, {"C", 0x4D}, {"D", 0x4B}, {"H", 0x47},
    {"F", 0x4F}, {"P", 0x3B}, {"Q", 0x3C}, {"R", 0x3D}, {"S", 0x3E},
};

// The Linux console's F1..F5: ESC "[[" and a letter.
constexpr int kLinuxF[] = {0x3B, 0x3C, 0x3D, 0x3E, 0x3F};

// Alt with a letter or digit: the scan code of the key on a QWERTY keyboard.
constexpr int kAltLetter[26] = {
    0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,  // A..M
    0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C,  // N..Z
};
constexpr int kAltDigit[10] = {0x81, 0x78, 0x79, 0x7A, 0x7B, 0x7C, 0x7D, 0x7E, 0x7F, 0x80};  // 0..9

KeyResult partial() { return {KeyStatus::Partial, 0, {}}; }
KeyResult unknown(size_t used) { return {KeyStatus::Unknown, used, {}}; }

std::string extended(int scan) { return std::string(1, '\0') + static_cast<char>(scan); }

int find(const SeqKey* table, size_t n, std::string_view name) {
    for (size_t i = 0; i < n; ++i)
        if (table[i].name == name) return table[i].scan;
    return -1;
}

KeyResult from_table(int scan, size_t used) {
    if (scan < 0) return unknown(used);
    return {KeyStatus::Key, used, extended(scan)};
}

int alt_scan(char c) {
    if (c >= 'a' && c <= 'z') return kAltLetter[c - 'a'];
    if (c >= 'A' && c <= 'Z') return kAltLetter[c - 'A'];
    if (c >= '0' && c <= '9') return kAltDigit[c - '0'];
    return -1;
}

// ESC "[" ...: parameters and intermediates up to a final byte.
KeyResult decode_csi(std::string_view b, bool timed_out) {
    if (b.size() >= 3 && b[2] == '[') {
        if (b.size() == 3) return timed_out ? unknown(3) : partial();
        char f = b[3];
        return from_table(f >= 'A' && f <= 'E' ? kLinuxF[f - 'A'] : -1, 4);
    }
    std::string first;  // the first parameter
    bool in_first = true;
    for (size_t i = 2; i < b.size(); ++i) {
        auto c = static_cast<unsigned char>(b[i]);
        if (c >= 0x40 && c <= 0x7E) {
            std::string name = c == '~' ? first + '~' : std::string(1, static_cast<char>(c));
            return from_table(find(kCsiKeys, std::size(kCsiKeys), name), i + 1);
        }
        if (c < 0x20 || c > 0x3F) return unknown(i);  // broken: drop up to here
        if (c == ';') in_first = false;
        else if (in_first) first += static_cast<char>(c);
    }
    // Cut short: wait, or after the timeout drop what came.
    if (timed_out) return unknown(b.size());
    return partial();
}

// ESC "O" and one final byte (a modifier digit may stand before it).
KeyResult decode_ss3(std::string_view b, bool timed_out) {
    size_t i = 2;
    while (i < b.size() && (b[i] == ';' || (b[i] >= '0' && b[i] <= '9'))) ++i;
    if (i == b.size()) {
        if (!timed_out) return partial();
        // Nothing followed: it was Alt-O after all.
        return b.size() == 2 ? from_table(alt_scan('O'), 2) : unknown(b.size());
    }
    auto c = static_cast<unsigned char>(b[i]);
    if (c < 0x40 || c > 0x7E) {
        // No sequence can go on like this: Alt-O typed just before the byte.
        if (i == 2) return from_table(alt_scan('O'), 2);
        return unknown(i);
    }
    return from_table(find(kSs3Keys, std::size(kSs3Keys), std::string_view(b.data() + i, 1)), i + 1);
}

KeyResult decode_escape(std::string_view b, bool timed_out) {
    if (b.size() == 1) return timed_out ? KeyResult{KeyStatus::Key, 1, std::string(1, kEsc)} : partial();
    if (b[1] == '[') {
        // ESC "[" alone after the timeout: the Esc key, then "[" as typed.
        if (b.size() == 2 && timed_out) return {KeyStatus::Key, 1, std::string(1, kEsc)};
        return decode_csi(b, timed_out);
    }
    if (b[1] == 'O') return decode_ss3(b, timed_out);
    int alt = alt_scan(b[1]);
    if (alt >= 0) return from_table(alt, 2);
    // Esc and then something that is no Alt key: Esc alone, the rest follows.
    return {KeyStatus::Key, 1, std::string(1, kEsc)};
}

// A UTF-8 character as the CP437 byte that shows the same glyph.
KeyResult decode_utf8(std::string_view b, bool timed_out) {
    auto lead = static_cast<unsigned char>(b[0]);
    size_t len = 0;
    if (lead >= 0xC2 && lead <= 0xDF) len = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) len = 3;
    else if (lead >= 0xF0 && lead <= 0xF4) len = 4;
    if (len == 0) return unknown(1);  // a stray continuation or an invalid lead
    char32_t cp = lead & (0x7F >> len);
    for (size_t i = 1; i < len; ++i) {
        if (i >= b.size()) return timed_out ? unknown(i) : partial();
        auto c = static_cast<unsigned char>(b[i]);
        if ((c & 0xC0) != 0x80) return unknown(i);
        cp = cp << 6 | (c & 0x3F);
    }
    int ch = cp437_from_unicode(cp);
    if (ch < 0x80) return unknown(len);  // overlong or a glyph the PC lacks
    return {KeyStatus::Key, len, std::string(1, static_cast<char>(ch))};
}

}  // namespace

KeyResult decode_key(std::string_view bytes, bool timed_out) {
    auto first = static_cast<unsigned char>(bytes[0]);
    if (first == kEsc) return decode_escape(bytes, timed_out);
    if (first == 0) return unknown(1);  // would read as an extended key's prefix
    if (first >= 0x80) return decode_utf8(bytes, timed_out);
    return {KeyStatus::Key, 1, std::string(1, static_cast<char>(first))};
}

}  // namespace jobix
