// The door folder's session log, jobix.log: one line per event (a session
// starting or ending, a refused password, a busy file), each appended whole
// under a lock so any number of nodes share it and a sysop can tail -f it.
#pragma once

#include <string>
#include <string_view>

namespace jobix {

constexpr const char* kSessionLog = "jobix.log";

// Appends "YYYY-MM-DD HH:MM:SS node N: <event>" to jobix.log. A log that
// cannot be written never ends a session: the failure is swallowed.
void session_log(std::string_view event);

// How far this run's account in jobix.log has got (fw.log_stage).
enum : int16_t {
    kLogNothing = 0,     // no session yet: an end now is a start-up failure
    kLogSessionOpen = 1, // DOORSTART has a caller; the start line is not out yet
    kLogStarted = 2,     // the start line is written
    kLogEnded = 3,       // the end line is written; nothing more is logged
};

// The start line's event: "start: <caller>, <drop file>, line <line>
// (port N), <character set>, <ANSI or no ANSI>"; a local session names no
// line.
std::string session_start_event();
// The end line's event: "end: <how>, <N> minutes used"; before any session
// began, "start-up failed: <how>".
std::string session_end_event(std::string_view how);

// Writes the start line, once.
void log_session_start();
// Writes the end line, once; a session that ends before its start line went
// out gets the start line first, so every session has both.
void log_session_end(std::string_view how);

}  // namespace jobix
