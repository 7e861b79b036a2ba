// The one way out of a session: farewell, drop-file write-back, error log,
// the line closed, the program ended (by throwing ProgramEnd).
#pragma once

#include <string>

namespace jobix {

[[noreturn]] void DOOREXIT(const std::string& choice);

}  // namespace jobix
