// Conversions shared by the drop-file readers and the session record's
// operations: numbers from text lines, clock texts, ports and flags.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace jobix {

// The leading-number rule: leading blanks skipped, an optional sign, digits
// and a decimal part rounded to the nearest integer (halves to even);
// anything else ends the number; no digits gives 0. Saturates at int32.
int32_t leading_number(std::string_view text);

// Blanks removed at both ends (only character 32).
std::string trim(std::string_view text);
std::string to_upper(std::string_view text);
std::string to_lower(std::string_view text);

// Minutes since midnight of "hh:mm" or "hh:mm:ss": the number of the first
// two characters x 60 + the number of the last two (of characters 4 and 5
// in the clock's "hh:mm:ss").
int16_t CLOCKMINUTES(std::string_view clock_text);

// ComPort from ComPortName (the number from its fourth character); outside
// 1..15 the session becomes local.
void port_from_name();
// LogonMinutes from LogonTime.
void logon_from_text();
// -1 for exactly "Y", 0 for anything else.
int16_t yes_no_flag(std::string_view line);

}  // namespace jobix
