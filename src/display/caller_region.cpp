// Setting and resetting the ANSI caller's scrolling region to the session's
// rows 1 to 23; NEWLINES leaves the extra line end at the foot to callers
// without one.
#include "display/caller_region.h"

#include "display/output.h"
#include "platform/serial.h"
#include "session/framework.h"
#include "session/session_record.h"

namespace jobix {

std::string caller_region_bytes(int bottom, int row, int col) {
    // A terminal homes its cursor when the region changes: put it back.
    std::string s = bottom > 0 ? "\x1b[1;" + std::to_string(bottom) + "r" : std::string("\x1b[r");
    return s + "\x1b[" + std::to_string(row) + ";" + std::to_string(col) + "H";
}

void caller_region_begin() {
    if (sess.LocalMode != 0 || sess.AnsiEnabled != -1) return;
    caller_out(caller_region_bytes(23, fw.cur_row, fw.cur_col));
    fw.caller_region = true;
}

void caller_region_end() {
    if (!fw.caller_region) return;
    fw.caller_region = false;
    // On the way out after a hang-up there is no one to tell, and a send
    // into the dead line must not raise the carrier event again.
    if (sess.LocalMode != 0 || com_line() == nullptr || COMNOCARRIER() != 0) return;
    const bool armed = carrier_event_armed();
    arm_carrier_event(false);
    caller_out(caller_region_bytes(0, fw.cur_row, fw.cur_col));
    arm_carrier_event(armed);
}

}  // namespace jobix
