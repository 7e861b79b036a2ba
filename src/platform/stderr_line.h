// Whether the door's standard error is the caller's line: a BBS may hand a
// door one socket as its standard input, output and error, and the sysop's
// messages must never reach the caller.
#pragma once

namespace jobix {

// True when standard error is the same open file as a line that one of
// LINTEL_COM0 .. LINTEL_COM15 describes ("stdio": standard input or output;
// "fd:N": descriptor N). Ask before any line is opened or closed.
bool stderr_is_callers_line();

}  // namespace jobix
