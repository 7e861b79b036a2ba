// The door folder's session log, jobix.log: one line per event (a session
// starting or ending, a refused password, a busy file), each appended whole
// under a lock so any number of nodes share it and a sysop can tail -f it.
#pragma once

#include <string_view>

namespace jobix {

constexpr const char* kSessionLog = "jobix.log";

// Appends "YYYY-MM-DD HH:MM:SS node N: <event>" to jobix.log. A log that
// cannot be written never ends a session: the failure is swallowed.
void session_log(std::string_view event);

}  // namespace jobix
