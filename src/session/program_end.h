// Thrown where the program ends ("never returns"): DOOREXIT, the error trap,
// a refused start-up. main() catches it, so files close and the terminal is
// restored on every way out, and tests can observe the end.
#pragma once

#include <string>

namespace jobix {

struct ProgramEnd {
    int exit_code = 0;
    // Why the door gave up, in the sysop's words ("cannot read
    // nodes/3/DOOR.SYS: permission denied"); empty for an ordinary end.
    // main() passes it on to standard error and jobix.log.
    std::string failure = {};
};

}  // namespace jobix
