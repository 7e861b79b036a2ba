// The output rule: the local screen gets text only while LocalDisplay is -1,
// the caller only in remote mode (LocalMode 0) and only through COMSEND; a
// routine that writes to both writes the local side first.
#pragma once

#include <string_view>

namespace jobix {

void local_out(std::string_view bytes);   // to the local screen (through the ANSI interpreter)
void caller_out(std::string_view bytes);  // to the caller
inline void both_out(std::string_view bytes) {
    local_out(bytes);
    caller_out(bytes);
}

}  // namespace jobix
