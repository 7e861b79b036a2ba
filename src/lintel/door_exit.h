// The one way out of a session: farewell, drop-file write-back, error log,
// the line closed, the program ended (by throwing ProgramEnd).
#pragma once

#include <cstdint>
#include <string>

#include "platform/clock.h"

namespace jobix {

// Choice "Y" (any case) says goodbye first; anything else does not. Ends
// the program with exit code 0.
[[noreturn]] void DOOREXIT(const std::string& choice);

// The drop-file write-back of DOOREXIT alone (none in a LOCAL session), for
// a way out that does not go through DOOREXIT.
void write_drop_file_back();

// The blanks that centre a farewell line of `length` characters without
// ANSI: (80 - length) / 2, halves to the even number.
int farewell_pad(size_t length);

// Session end's log line for a run-time error the program went on after,
// CR LF ended: "Lintel: ERROR # " n " AT LINE " line " ON " date " AT " time.
std::string exit_log_line(int16_t number, int16_t line, const DateTime& at);

}  // namespace jobix
