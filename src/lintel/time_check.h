// Time and inactivity supervision, run on every pass of the input loop:
// the inactivity timeout, the end of the caller's time, and the refresh of
// a caller's line that has been quiet for a while.
#pragma once

#include <cstdint>
#include <string>

namespace jobix {

// `activity` is the clock second of the caller's last keystroke
// (fw.last_activity). Returns while the session may go on; otherwise ends it
// through DOOREXIT or CARRIERLOST.
void TIMECHECK(int32_t& activity);

// The inactivity message for a limit in seconds: "Keyboard timeout after 5.0
// minutes . . ." for 300.
std::string timeout_text(int32_t idle_limit);

}  // namespace jobix
