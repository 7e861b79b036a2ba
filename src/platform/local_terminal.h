// Whether the sysop can sit at this terminal as the caller: a local session
// and the company entry need standard input and output on a terminal that
// shows the whole 80 x 25 screen.
#pragma once

#include <string>

namespace jobix {

// Empty when standard input and output are a terminal of at least 80 x 25
// (or one that does not say its size); otherwise why not, for the sysop.
std::string local_terminal_problem();

}  // namespace jobix
