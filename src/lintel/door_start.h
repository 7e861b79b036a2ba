// Session start-up: command line, configuration file, drop file, status line,
// the caller's line and the carrier-loss event.
#pragma once

#include <string>

namespace jobix {

// The command tail as the door received it (arguments joined by single
// blanks), in upper case. Kept for DOOREXIT, which looks for "LOCAL".
extern std::string command_tail;

void DOORSTART();
// The graphics probe: sets AnsiEnabled when the caller's terminal answers.
void DETECTGRAPHICS();
[[noreturn]] void CARRIERLOST();

}  // namespace jobix
