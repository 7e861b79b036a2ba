// Whether the door's standard error is the caller's line: a BBS may hand a
// door one socket as its standard input, output and error, and the sysop's
// messages must never reach the caller.
#pragma once

#include <string>
#include <vector>

namespace jobix {

// True when standard error is the same open file as a line one of the
// descriptions names ("stdio": standard input or output; "fd:N":
// descriptor N). Ask while those descriptors are still open.
bool stderr_is_callers_line(const std::vector<std::string>& line_descriptions);

}  // namespace jobix
