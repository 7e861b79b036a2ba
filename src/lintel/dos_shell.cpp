// The sysop's shell (F5): the caller is told and waits while the sysop uses
// an interactive shell on the local console; the wait is not counted as the
// caller's inactivity, and the interrupted prompt carries on afterwards.
#include "display/cprint.h"
#include "display/screen.h"
#include "display/terminal_io.h"
#include "lintel/chat.h"
#include "lintel/interruption.h"
#include "platform/platform.h"
#include "session/framework.h"

namespace jobix {

void SYSOP_SHELL(std::string& typed) {
    const Interruption saved = save_interruption(typed);

    NEWLINES(1);
    CPRINT("Sysop has exited to DOS ...", 12, 0, 0, 0, 0, 0, 1, 0, 0, 0);
    NEWLINES(1);

    // The shell owns the terminal (in its normal mode) until the sysop
    // leaves it; nothing is read from or sent to the caller meanwhile.
    clear_whole_local_screen();
    platform().run_shell();
    clear_whole_local_screen();
    fw.last_activity = CLOCKSECONDS();

    int16_t black = 0;
    CLRSCR(black);
    NEWLINES(2);
    CPRINT("I'm back. Thanks for waiting!", 11, 0, 0, 0, 0, 0, 1, 1, 0, 0);
    restore_interruption(saved, typed);
}

}  // namespace jobix
