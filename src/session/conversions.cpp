// Conversions shared by the drop-file readers and the session record's
// operations: the leading-number rule, trimming and case, clock texts, the
// port number from its name, logon minutes and yes/no lines.
#include "session/conversions.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "session/session_record.h"

namespace jobix {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

int32_t leading_number(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

    // The magnitude is gathered in 64 bits and capped just past the int32
    // range, so a long run of digits saturates instead of wrapping.
    constexpr int64_t kCap = int64_t{std::numeric_limits<int32_t>::max()} + 2;
    int64_t whole = 0;
    bool any_digit = false;
    for (; i < text.size() && is_digit(text[i]); ++i) {
        any_digit = true;
        whole = std::min<int64_t>(whole * 10 + (text[i] - '0'), kCap);
    }

    // The fraction only decides the rounding: below, at or above one half.
    int half = -1;  // -1 below a half, 0 exactly a half, 1 above
    if (i < text.size() && text[i] == '.') {
        ++i;
        size_t first = i;
        for (; i < text.size() && is_digit(text[i]); ++i) {
            any_digit = true;
            if (i == first) {
                half = text[i] > '5' ? 1 : text[i] == '5' ? 0 : -1;
            } else if (half == 0 && text[i] != '0') {
                half = 1;
            }
        }
    }
    if (!any_digit) return 0;

    if (half > 0 || (half == 0 && whole % 2 == 1)) whole = std::min(whole + 1, kCap);
    int64_t value = negative ? -whole : whole;
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

std::string trim(std::string_view text) {
    size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    size_t last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

// Case changes touch ASCII letters only, as the BBS packages' own did: the
// CP437 accented letters pass through unchanged.
std::string to_upper(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

std::string to_lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

int16_t CLOCKMINUTES(std::string_view clock_text) {
    std::string_view hours = clock_text.substr(0, 2);
    // The minutes end the text ("9:30" from a stamp whose hour is not
    // padded still gives 30), except in the clock's "hh:mm:ss", where
    // they stand before the seconds.
    const bool with_seconds = clock_text.size() == 8 && clock_text[2] == ':' && clock_text[5] == ':';
    const size_t last_two = clock_text.size() - std::min<size_t>(2, clock_text.size());
    std::string_view minutes = with_seconds ? clock_text.substr(3, 2) : clock_text.substr(last_two);
    // Two characters each: at most 99 x 60 + 99, well inside int16.
    return static_cast<int16_t>(leading_number(hours) * 60 + leading_number(minutes));
}

void port_from_name() {
    std::string_view name = sess.ComPortName;
    int32_t port = name.size() > 3 ? leading_number(name.substr(3)) : 0;
    if (port < 1 || port > 15) {
        sess.ComPort = 0;
        sess.LocalMode = 1;
        sess.ConnectBaud = "LOCAL";
        return;
    }
    sess.ComPort = static_cast<int16_t>(port);
}

void logon_from_text() { sess.LogonMinutes = CLOCKMINUTES(sess.LogonTime); }

int16_t yes_no_flag(std::string_view line) { return line == "Y" ? -1 : 0; }

}  // namespace jobix
