// The key decoder against the terminal sequences of xterm and the Linux
// console: each row gives bytes, whether the Esc timeout has passed, and the
// answer expected.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/key_decoder.h"

namespace jobix {
namespace {

std::string ext(int scan) { return std::string(1, '\0') + static_cast<char>(scan); }

struct Case {
    std::string bytes;
    bool timed_out;
    KeyStatus status;
    size_t used;
    std::string key;
};

constexpr auto K = KeyStatus::Key;
constexpr auto P = KeyStatus::Partial;
constexpr auto U = KeyStatus::Unknown;

TEST(KeyDecoder, DecodesTheTerminalsKeysIntoPcKeys) {
    const std::vector<Case> cases = {
        // Ordinary keys are their character; both backspaces pass unchanged.
        {"a", false, K, 1, "a"},
        {"ab", false, K, 1, "a"},
        {"\r", false, K, 1, "\r"},
        {"\x03", false, K, 1, "\x03"},
        {"\x08", false, K, 1, "\x08"},
        {"\x7f", false, K, 1, "\x7f"},
        // F1..F10 in their several forms.
        {"\x1bOP", false, K, 3, ext(0x3B)},
        {"\x1bOS", false, K, 3, ext(0x3E)},
        {"\x1b[11~", false, K, 5, ext(0x3B)},
        {"\x1b[14~", false, K, 5, ext(0x3E)},
        {"\x1b[15~", false, K, 5, ext(0x3F)},
        {"\x1b[17~", false, K, 5, ext(0x40)},
        {"\x1b[18~", false, K, 5, ext(0x41)},
        {"\x1b[19~", false, K, 5, ext(0x42)},
        {"\x1b[20~", false, K, 5, ext(0x43)},
        {"\x1b[21~", false, K, 5, ext(0x44)},
        {"\x1b[[A", false, K, 4, ext(0x3B)},
        {"\x1b[[C", false, K, 4, ext(0x3D)},
        {"\x1b[[E", false, K, 4, ext(0x3F)},
        // Cursor keys, normal and application mode, with and without modifiers.
        {"\x1b[A", false, K, 3, ext(0x48)},
        {"\x1b[B", false, K, 3, ext(0x50)},
        {"\x1b[C", false, K, 3, ext(0x4D)},
        {"\x1b[D", false, K, 3, ext(0x4B)},
        {"\x1bOA", false, K, 3, ext(0x48)},
        {"\x1bOD", false, K, 3, ext(0x4B)},
        {"\x1b[1;2A", false, K, 6, ext(0x48)},
        {"\x1b[Axyz", false, K, 3, ext(0x48)},
        // Home in every form, End, PgUp, PgDn.
        {"\x1b[H", false, K, 3, ext(0x47)},
        {"\x1b[1~", false, K, 4, ext(0x47)},
        {"\x1bOH", false, K, 3, ext(0x47)},
        {"\x1b[7~", false, K, 4, ext(0x47)},
        {"\x1b[F", false, K, 3, ext(0x4F)},
        {"\x1b[4~", false, K, 4, ext(0x4F)},
        {"\x1b[5~", false, K, 4, ext(0x49)},
        {"\x1b[6~", false, K, 4, ext(0x51)},
        // Alt-letters are Esc and the letter, either case.
        {"\x1bx", false, K, 2, ext(0x2D)},
        {"\x1bX", false, K, 2, ext(0x2D)},
        {"\x1bn", false, K, 2, ext(0x31)},
        {"\x1bq", false, K, 2, ext(0x10)},
        {"\x1b" "a", false, K, 2, ext(0x1E)},
        {"\x1bl", false, K, 2, ext(0x26)},
        {"\x1bz", false, K, 2, ext(0x2C)},
        {"\x1b" "1", false, K, 2, ext(0x78)},
        // An unfinished sequence waits; after the timeout a lone Esc is a key.
        {"\x1b", false, P, 0, ""},
        {"\x1b[", false, P, 0, ""},
        {"\x1b[1", false, P, 0, ""},
        {"\x1b[21", false, P, 0, ""},
        {"\x1bO", false, P, 0, ""},
        {"\x1b[[", false, P, 0, ""},
        {"\x1b", true, K, 1, "\x1b"},
        {"\x1b[", true, K, 1, "\x1b"},
        {"\x1bO", true, K, 2, ext(0x18)},  // it was Alt-O
        {"\x1b[21", true, U, 4, ""},
        // Esc followed by what cannot continue a sequence is Esc alone.
        {"\x1b\r", false, K, 1, "\x1b"},
        {"\x1b\x1b[A", false, K, 1, "\x1b"},
        // Sequences we do not know are dropped whole.
        {"\x1b[99~", false, U, 5, ""},
        {"\x1b[200;1z", false, U, 8, ""},
        {"\x1bOx", false, U, 3, ""},
        {"\x1b[1\x80", false, U, 3, ""},
        {std::string("\0", 1), false, U, 1, ""},
        // Typed UTF-8 becomes the CP437 byte of the same glyph.
        {"\xc3\xa9", false, K, 2, "\x82"},
        {"\xe2\x94\x80", false, K, 3, "\xc4"},
        {"\xc3", false, P, 0, ""},
        {"\xc3", true, U, 1, ""},
        {"\xe2\x82\xac", false, U, 3, ""},  // the euro sign: no such glyph
        {"\x80", false, U, 1, ""},
        {"\xc3" "A", false, U, 1, ""},
    };
    for (const Case& c : cases) {
        KeyResult r = decode_key(c.bytes, c.timed_out);
        std::string name = ::testing::PrintToString(c.bytes) + (c.timed_out ? " (timed out)" : "");
        EXPECT_EQ(r.status, c.status) << name;
        EXPECT_EQ(r.used, c.used) << name;
        EXPECT_EQ(r.key, c.key) << name;
    }
}

// Every Alt-letter is the letter's key on the PC's QWERTY keyboard.
TEST(KeyDecoder, AltLettersFollowTheKeyboardRows) {
    const std::vector<std::pair<std::string, int>> rows = {
        {"qwertyuiop", 0x10}, {"asdfghjkl", 0x1E}, {"zxcvbnm", 0x2C}};
    for (const auto& [letters, first] : rows)
        for (size_t i = 0; i < letters.size(); ++i) {
            KeyResult r = decode_key(std::string("\x1b") + letters[i], false);
            EXPECT_EQ(r.key, ext(first + static_cast<int>(i))) << letters[i];
        }
}

// Whatever the bytes, each answer uses some of them and no more than there
// are, and once the timeout has passed nothing is left waiting: the console's
// read loop always moves on.
TEST(KeyDecoder, AlwaysMovesOn) {
    std::mt19937 rng(7);
    const std::string alphabet = std::string("\x1b\x1b\x1b[[O~;0123456789AHPxz\r\x7f\x80\xc3\xa9\xe2\x94", 31) + '\0';
    for (int round = 0; round < 3000; ++round) {
        std::string bytes;
        for (int n = 1 + static_cast<int>(rng() % 12); n > 0; --n) bytes += alphabet[rng() % alphabet.size()];
        std::string rest = bytes;
        while (!rest.empty()) {
            KeyResult r = decode_key(rest, true);
            ASSERT_NE(r.status, KeyStatus::Partial) << ::testing::PrintToString(bytes);
            ASSERT_GE(r.used, 1u);
            ASSERT_LE(r.used, rest.size());
            if (r.status == KeyStatus::Key) {
                ASSERT_FALSE(r.key.empty());
            }
            rest.erase(0, r.used);
        }
        KeyResult early = decode_key(bytes, false);
        if (early.status != KeyStatus::Partial) {
            ASSERT_GE(early.used, 1u);
        }
    }
}

}  // namespace
}  // namespace jobix
