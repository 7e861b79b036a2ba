// The demo's screen and its report line, built as the ANSI bytes that both
// the local screen and the caller receive: every colour pair of the PC text
// screen, the CP437 box and block characters, blink and bright text.
#include "app/demo_screen.h"

#include <cstdio>

namespace jobix {

namespace {

// PC colour number (blue 1, red 4) to ANSI colour number (red 1, blue 4).
constexpr int kAnsiOfPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// The SGR sequence for a PC attribute byte: fg 0..15, bg 0..7 << 4, blink 0x80.
std::string sgr(int attr) {
    std::string s = "\x1b[0";
    if (attr & 0x08) s += ";1";
    if (attr & 0x80) s += ";5";
    s += ";3" + std::to_string(kAnsiOfPc[attr & 7]);
    s += ";4" + std::to_string(kAnsiOfPc[(attr >> 4) & 7]) + "m";
    return s;
}

std::string at(int row, int col) {
    return "\x1b[" + std::to_string(row) + ";" + std::to_string(col) + "H";
}

std::string run(char ch, int n) { return std::string(static_cast<size_t>(n), ch); }

std::string byte_range(int first, int last) {
    std::string s;
    for (int b = first; b <= last; ++b) s += static_cast<char>(b);
    return s;
}

// The double-lined frame spans columns 2..79: no cell in column 80, where a
// PC screen would wrap at once and a terminal would not.
constexpr int kLeft = 2, kInner = 76;

std::string framed(int row, const std::string& inside) {
    return sgr(0x0B) + at(row, kLeft) + "\xBA" + at(row, kLeft + kInner + 1) + "\xBA" +
           at(row, kLeft + 2) + inside;
}

}  // namespace

std::string demo_screen(bool with_caller) {
    std::string s = "\x1b[0m\x1b[2J\x1b[H";

    const std::string title = " jobix: colours and CP437 characters ";
    s += sgr(0x1F) + at(1, 41 - static_cast<int>(title.size()) / 2) + title;

    s += sgr(0x0B) + at(3, kLeft) + "\xC9" + run('\xCD', kInner) + "\xBB";
    for (int bg = 0; bg < 8; ++bg) {
        std::string row = sgr(0x07) + "bg " + std::to_string(bg) + "  ";
        for (int fg = 0; fg < 16; ++fg) row += sgr(bg << 4 | fg) + "Ab" + sgr(0x07) + " ";
        s += framed(DemoLayout::kGridRow + bg, row);
    }
    s += sgr(0x0B) + at(12, kLeft) + "\xC7" + run('\xC4', kInner) + "\xB6";
    s += framed(13, sgr(0x0E) + byte_range(0xB0, 0xDF));
    s += framed(14, sgr(0x0E) + byte_range(0x80, 0xAF));
    s += framed(15, sgr(0x0E) + byte_range(0xE0, 0xFE));
    s += sgr(0x0B) + at(16, kLeft) + "\xC8" + run('\xCD', kInner) + "\xBC";

    const std::string blink = "Blinking text", bright = "Bright white on red";
    const int width = static_cast<int>(blink.size() + bright.size()) + 6;
    s += sgr(0x0A) + at(18, 20) + "\xDA" + run('\xC4', width) + "\xBF";
    s += at(19, 20) + "\xB3 " + sgr(0x8E) + blink + sgr(0x07) + "    " + sgr(0x4F) + bright +
         sgr(0x0A) + " \xB3";
    s += at(20, 20) + "\xC0" + run('\xC4', width) + "\xD9";

    s += sgr(0x0F) + at(DemoLayout::kPromptRow, 1) + "\x1b[K" +
         (with_caller ? "Press a key here or at the caller's end." : "Press a key to end the demo.");
    return s + " " + sgr(0x07);
}

std::string demo_waiting(int port) {
    return sgr(0x0F) + at(DemoLayout::kPromptRow, 1) + "\x1b[K" + "Waiting for the caller on port " +
           std::to_string(port) + " ..." + sgr(0x07);
}

std::string demo_report(bool from_caller, const std::string& key) {
    return sgr(0x0E) + at(DemoLayout::kReportRow, 1) + "\x1b[K" +
           (from_caller ? "Key from the caller: " : "Key from the console: ") + key_name(key) + "." +
           sgr(0x07) + "\r\n";
}

std::string demo_hangup() {
    return sgr(0x0C) + at(DemoLayout::kReportRow, 1) + "\x1b[K" + "The caller hung up." + sgr(0x07) +
           "\r\n";
}

std::string key_name(const std::string& key) {
    if (key.size() >= 2 && key[0] == '\0') {
        const int scan = static_cast<unsigned char>(key[1]);
        if (scan >= 0x3B && scan <= 0x44) return "F" + std::to_string(scan - 0x3B + 1);
        static const struct { int scan; const char* name; } kNamed[] = {
            {0x47, "Home"}, {0x48, "Up"}, {0x49, "PgUp"}, {0x4B, "Left"}, {0x4D, "Right"},
            {0x4F, "End"}, {0x50, "Down"}, {0x51, "PgDn"}, {0x52, "Ins"}, {0x53, "Del"},
        };
        for (const auto& k : kNamed)
            if (k.scan == scan) return k.name;
        // The Alt-letters' scan codes follow the keyboard's rows.
        static const struct { int first; const char* letters; } kAltRows[] = {
            {0x10, "QWERTYUIOP"}, {0x1E, "ASDFGHJKL"}, {0x2C, "ZXCVBNM"},
        };
        for (const auto& r : kAltRows) {
            const int n = static_cast<int>(std::char_traits<char>::length(r.letters));
            if (scan >= r.first && scan < r.first + n) return std::string("Alt-") + r.letters[scan - r.first];
        }
        char buf[32];
        std::snprintf(buf, sizeof buf, "extended key 0x%02X", scan);
        return buf;
    }
    const int ch = key.empty() ? 0 : static_cast<unsigned char>(key[0]);
    const std::string code = " (" + std::to_string(ch) + ")";
    switch (ch) {
    case 8: return "Backspace" + code;
    case 9: return "Tab" + code;
    case 13: return "Enter" + code;
    case 27: return "Esc" + code;
    case 32: return "Space" + code;
    case 127: return "Delete" + code;
    }
    if (ch > 32 && ch < 127) return "'" + std::string(1, static_cast<char>(ch)) + "'" + code;
    return "character" + code;
}

}  // namespace jobix
