// A drop file that cannot describe a caller (empty, no name, a time left
// that is not a number) is refused before any session starts: the sysop is
// told why and the BBS's file is left exactly as it was.
#pragma once

#include <cstdint>
#include <string>

namespace jobix {

// The sysop's screen for a drop file the door cannot use: "Error reading
// System File!!", the reason below it when there is one, then 4 seconds
// that a local key cuts short.
void drop_file_error_screen(const std::string& reason);

// Tells the sysop on the local screen, pauses 4 seconds (a local key ends
// that early) and ends the program with exit code 1, nothing written back.
// `why` follows "cannot use <the drop file>: ".
[[noreturn]] void REFUSEDROPFILE(const std::string& why);

// Refuses the record a reader has just filled when it names no caller.
void check_caller_described();

// The minutes of a time-left line; refuses a line that is not a number.
int32_t time_left_from(const std::string& text);

}  // namespace jobix
