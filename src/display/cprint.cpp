// The coloured print: palette, colour-code rendering, and CPRINT and SAYLINE
// writing the result to the local screen and the caller under the output
// rule while keeping the cursor model.
#include "display/cprint.h"

#include <algorithm>

#include "display/output.h"
#include "display/screen.h"
#include "platform/platform.h"
#include "session/conversions.h"
#include "session/framework.h"
#include "session/session_record.h"

namespace jobix {

namespace {

constexpr char kEsc = '\x1b';
constexpr std::string_view kReset = "\x1b[0m";

// PC palette order (blue first) to the ANSI strings.
constexpr std::string_view kFore[16] = {
    "[0;30;", "[0;34;", "[0;32;", "[0;36;", "[0;31;", "[0;35;", "[0;33;", "[0;37;",
    "[1;30;", "[1;34;", "[1;32;", "[1;36;", "[1;31;", "[1;35;", "[1;33;", "[1;37;",
};
constexpr std::string_view kBack[8] = {"40m", "44m", "42m", "46m", "41m", "45m", "43m", "47m"};

struct Marker {
    char ch;
    int16_t colour;  // the highlight; the dim prefix takes 8 off
};
constexpr Marker kMarkers[] = {
    {'@', 11}, {'^', 12}, {'|', 13}, {'{', 14}, {'}', 15}, {'~', 9}, {'`', 10},
};

const Marker* marker_of(char c) {
    for (const Marker& m : kMarkers)
        if (m.ch == c) return &m;
    return nullptr;
}

bool is_prefix(char c) { return c == '*' || c == '%'; }
bool is_double_prefix(char a, char b) { return (a == '%' && b == '*') || (a == '*' && b == '%'); }

std::string sequence(int16_t colour, int16_t background, int16_t color_enabled) {
    AnsiColour c = ansi_colour(colour, background, color_enabled);
    return c.fore + c.back;
}

// `s` starts with the colour sequence of `colour`. A bright colour keeps its
// bold and gets a second sequence whose intensity digit (the 13th character)
// becomes the blink attribute; a normal one has its reset digit (the 3rd)
// turned into blink.
void apply_blink(std::string& s, int16_t colour, int16_t background, int16_t color_enabled) {
    if (colour > 7) {
        s.insert(0, sequence(colour, background, color_enabled));
        s[12] = '5';
    } else {
        s[2] = '5';
    }
}

void erase_first(std::string& s, char c) {
    if (auto at = s.find(c); at != std::string::npos) s.erase(at, 1);
}

// Prefixes standing before a marker go from the visible text. The scan
// covers the length the text had when it began.
void strip_prefixes(std::string& v) {
    if (v.find_first_of("*%") == std::string::npos) return;
    const size_t end = v.size();
    for (size_t i = 0; i < end; ++i) {
        if (i + 2 < v.size() && is_double_prefix(v[i], v[i + 1]) && marker_of(v[i + 2]))
            v.erase(i, 3);
        if (i + 1 < v.size() && is_prefix(v[i]) && marker_of(v[i + 1])) v.erase(i, 2);
    }
}

// Renders the first marker pair found from `from` on; false when none is
// left. The next look starts just after the opening marker, so pairs inside
// a highlighted word are rendered too.
bool render_next_pair(std::string& t, std::string& v, size_t& from, int16_t colour,
                      int16_t background, int16_t blink, int16_t color_enabled) {
    for (size_t i = from; i < t.size(); ++i) {
        const Marker* m = marker_of(t[i]);
        if (!m) continue;
        size_t j = t.find(t[i], i + 1);
        if (j == std::string::npos) continue;

        erase_first(v, m->ch);
        erase_first(v, m->ch);

        int16_t h = m->colour;
        bool word_blinks = false;
        size_t dropped = 0;
        if (i >= 2 && is_double_prefix(t[i - 2], t[i - 1])) {
            dropped = 2;
            h -= 8;
            word_blinks = true;
        } else if (i >= 1 && t[i - 1] == '*') {
            dropped = 1;
            h -= 8;
        } else if (i >= 1 && t[i - 1] == '%') {
            dropped = 1;
            word_blinks = true;
        }

        std::string word = sequence(h, background, color_enabled) + t.substr(i + 1, j - i - 1);
        if (word_blinks) apply_blink(word, h, background, color_enabled);
        std::string rest = sequence(colour, background, color_enabled) + t.substr(j + 1);
        if (blink != 0) apply_blink(rest, colour, background, color_enabled);

        std::string out = t.substr(0, i - dropped);
        out.append(kReset).append(word).append(kReset).append(rest);
        t = std::move(out);
        from = i + 1;
        return true;
    }
    return false;
}

// Every way out of CPRINT ends the one-shot literal switch.
struct LiteralNextReset {
    ~LiteralNextReset() { fw.literal_next = 0; }
};

}  // namespace

AnsiColour ansi_colour(int16_t colour, int16_t background, int16_t color_enabled) {
    if (color_enabled != -1) return {std::string(1, kEsc) + "[1;37;", "40m"};
    std::string_view fore = colour >= 0 && colour <= 15 ? kFore[colour] : kFore[15];
    std::string_view back = background >= 0 && background <= 7 ? kBack[background] : kBack[0];
    return {std::string(1, kEsc).append(fore), std::string(back)};
}

void ANSICOLR(int16_t colour, int16_t background, std::string& fore, std::string& back) {
    AnsiColour c = ansi_colour(colour, background, sess.ColorEnabled);
    fore = std::move(c.fore);
    back = std::move(c.back);
}

std::string colour_sequence(int16_t colour, int16_t background) {
    return sequence(colour, background, sess.ColorEnabled);
}

ColourCoded render_colour_code(std::string_view text, int16_t colour, int16_t background,
                               int16_t blink, int16_t markers, bool literal,
                               int16_t color_enabled) {
    ColourCoded r;
    r.coded = sequence(colour, background, color_enabled).append(text);
    if (blink != 0) apply_blink(r.coded, colour, background, color_enabled);
    r.visible = std::string(text);
    if (markers != 0) {
        strip_prefixes(r.visible);
        if (!literal) {
            size_t from = 0;
            while (render_next_pair(r.coded, r.visible, from, colour, background, blink,
                                    color_enabled)) {
            }
        }
    }
    return r;
}

std::string cprint_output(const ColourCoded& text, int16_t row, int16_t col,
                          int16_t ansi_enabled, int16_t color_enabled) {
    if (ansi_enabled != -1) return text.visible;
    std::string o(1, kEsc);
    o.append("[").append(std::to_string(row)).append(";").append(std::to_string(col)).append("f");
    o.append(color_enabled == -1 ? text.coded : text.visible);
    o.append(kReset);
    return o;
}

void CPRINT(std::string& text, int16_t colour, int16_t background, int16_t blink, int16_t bell,
            int16_t row, int16_t col, int16_t newline, int16_t centre, int16_t case_,
            int16_t markers) {
    LiteralNextReset literal_reset;

    if (row != 0) fw.cur_row = row;
    if (col != 0) fw.cur_col = col;
    if (case_ == 1) text = to_upper(text);
    if (case_ == -1) text = to_lower(text);

    ColourCoded r = render_colour_code(text, colour, background, blink, markers,
                                       fw.literal_next != 0, sess.ColorEnabled);

    fw.cur_row = std::clamp<int16_t>(fw.cur_row, 1, 23);
    fw.cur_col = std::clamp<int16_t>(fw.cur_col, 1, 80);
    if (centre == 1 && r.visible.size() <= 80) {
        int w = 80 - static_cast<int>(r.visible.size());
        fw.cur_col = static_cast<int16_t>(w > 1 ? w / 2 : 1);
    }

    std::string o = cprint_output(r, fw.cur_row, fw.cur_col, sess.AnsiEnabled, sess.ColorEnabled);

    cons_write(fw.cur_row, fw.cur_col, o);
    if (bell != 0) o.push_back('\a');
    if (!o.empty()) caller_out(o);

    fw.cur_col = static_cast<int16_t>(std::min<size_t>(80, fw.cur_col + r.visible.size()));
    if (newline != 0) NEWLINES(1);
    set_local_colour(15, 0);
}

void CPRINT(const std::string& text, int16_t colour, int16_t background, int16_t blink,
            int16_t bell, int16_t row, int16_t col, int16_t newline, int16_t centre,
            int16_t case_, int16_t markers) {
    std::string copy = text;
    CPRINT(copy, colour, background, blink, bell, row, col, newline, centre, case_, markers);
}

void SAYLINE(int16_t colour) {
    if (fw.msg_newline == 1 || fw.msg_newline == 0)
        CPRINT(fw.msg_line, colour, 0, 0, 0, 0, 0, fw.msg_newline, 0, 0, 1);
    fw.msg_newline = 1;
}

void cons_write(int16_t row, int16_t col, std::string_view bytes) {
    if (sess.LocalDisplay != -1) return;
    Console& console = platform().console();
    VirtualScreen& screen = console.screen();
    screen.set_cursor(row, col);
    if (bytes.empty()) {
        console.present();
        return;
    }
    // The device keeps its own colour state, apart from the text colour of
    // ordinary output: a blink sequence that does not reset must build on
    // what the device last had, as it does on the caller's terminal.
    static uint8_t device_attr = 0x07;
    const uint8_t text_colour = screen.attr();
    const int top = screen.region_top(), bottom = screen.region_bottom();
    screen.set_attr(device_attr);
    screen.set_region(1, VirtualScreen::kRows);
    local_out(bytes);
    screen.set_region(top, bottom);
    device_attr = screen.attr();
    screen.set_attr(text_colour);
}

void set_local_colour(int16_t colour, int16_t background) {
    auto attr = static_cast<uint8_t>((colour & 15) | ((background & 7) << 4) |
                                     (colour >= 16 && colour <= 31 ? 0x80 : 0));
    platform().console().screen().set_attr(attr);
}

}  // namespace jobix
