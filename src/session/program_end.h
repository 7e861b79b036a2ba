// Thrown where the program ends ("never returns"): DOOREXIT, the error trap,
// a refused start-up. main() catches it, so files close and the terminal is
// restored on every way out, and tests can observe the end.
#pragma once

namespace jobix {

struct ProgramEnd {
    int exit_code = 0;
};

}  // namespace jobix
