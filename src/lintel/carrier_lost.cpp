// CARRIERLOST: the caller has gone; the sysop is told and the session ends
// with the drop file written back.
#include "display/bigtext.h"
#include "display/screen.h"
#include "lintel/door_exit.h"
#include "lintel/door_start.h"
#include "platform/serial.h"
#include "session/framework.h"
#include "session/session_record.h"

namespace jobix {

void CARRIERLOST() {
    // The way out sends into the dead line again (the screen clear): that
    // must not raise the event a second time.
    arm_carrier_event(false);
    // A caller who hangs up during another way out (the farewell) ended that way.
    if (fw.end_how.empty()) fw.end_how = "carrier lost";
    if (sess.LocalDisplay == -1) {
        int16_t black = 0;
        CLRSCR(black);
        local_print(10, 20, "Carrier lost ...", 12, 0);
        local_print(0, 0, " Loading " + sess.BbsName + "\r\n", 11, 0);
    }
    DOOREXIT("N");
}

}  // namespace jobix
