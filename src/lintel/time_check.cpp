// TIMECHECK: inactivity first, then the time left, then the close and reopen
// of the caller's line at 50-55 and 110-115 seconds of idleness, which
// wakes up modems and drivers that went quiet.
#include "lintel/time_check.h"

#include <string>

#include "display/cprint.h"
#include "display/screen.h"
#include "display/terminal_io.h"
#include "lintel/door_exit.h"
#include "lintel/door_start.h"
#include "lintel/poll_wait.h"
#include "platform/platform.h"
#include "platform/serial.h"
#include "session/framework.h"
#include "session/session_record.h"

namespace jobix {

namespace {

constexpr int16_t kFossilAnswer = 0x1954;
constexpr int16_t kRed = 12;

// Opens the port the way start-up does: through the driver, whose answer
// must be the FOSSIL signature, or on the UART with the interrupt line.
void open_port_as_at_start() {
    if (sess.UseFossil == 1) {
        COMOPEN(sess.ComPort, fw.fossil_status, 0, 0, 0, 3, 1);
        if (fw.fossil_status != kFossilAnswer) {
            int16_t black = 0;
            CLRSCR(black);
            CPRINT("Fossil driver not initialized!", kRed, 0, -1, 0, 10, 1, 1, 1, 0, 0);
            PAUSESECS(5);
            DOOREXIT("Y");
        }
        return;
    }
    COMOPEN(sess.ComPort, sess.IrqNumber, 0, 0, 0, 3, 0);
}

// Closes and reopens the caller's line without the close counting as a lost
// carrier. A line that would not open again has lost its caller as surely as
// one without carrier.
void refresh_line() {
    arm_carrier_event(false);
    COMCLOSE();
    PAUSESECS(2);
    open_port_as_at_start();
    if (com_line() != nullptr && COMNOCARRIER() == 0) {
        arm_carrier_event(true);
        return;
    }
    CARRIERLOST();
}

void place_local_cursor() {
    // With the local display off the console is left as it is: no output.
    if (sess.LocalDisplay != -1) return;
    Console& console = platform().console();
    VirtualScreen& screen = console.screen();
    if (screen.cursor_row() == fw.cur_row && screen.cursor_col() == fw.cur_col) return;
    screen.set_cursor(fw.cur_row, fw.cur_col);
    console.present();
}

}  // namespace

std::string timeout_text(int32_t idle_limit) {
    // The whole minutes come with the blank a positive number is written
    // with; the fraction is in hundredths, whole division, without one.
    return "Keyboard timeout after " + std::to_string(idle_limit / 60) + "." +
           std::to_string(idle_limit % 60 * 100 / 60) + " minutes . . .";
}

void TIMECHECK(int32_t& activity) {
    const int32_t now = CLOCKSECONDS();
    if (activity < 1) activity = now;
    const int32_t idle = clock_seconds_since(activity, now);
    fw.idle_limit = static_cast<int16_t>(effective_idle_limit(fw.idle_limit));

    if (idle > fw.idle_limit) {
        NEWLINES(2);
        CPRINT(timeout_text(fw.idle_limit), kRed, 0, 0, 1, 0, 0, 1, 1, 0, 0);
        PAUSESECS(3);
        DOOREXIT("Y");
    }
    if (sess.TimeRemaining < 2) {
        NEWLINES(1);
        CPRINT("Sorry, but your time has expired!", kRed, 0, 0, 1, 0, 0, 1, 1, 0, 0);
        DOOREXIT("Y");
    }
    place_local_cursor();
    if (sess.LocalMode == 0 && in_line_refresh_window(idle)) refresh_line();
}

}  // namespace jobix
