// The door's start-up, in order: identity, the company entry check, the
// framework's start-up, purges, "Detecting Graphics.." and the probe.
#include "app/startup.h"

#include "app/services.h"
#include "display/bigtext.h"
#include "display/cprint.h"
#include "display/screen.h"
#include "display/terminal_io.h"
#include "lintel/door_exit.h"
#include "lintel/door_start.h"
#include "session/framework.h"
#include "session/program_end.h"
#include "session/session_record.h"

namespace jobix {

namespace {

constexpr char kSmallSquare = '\xFE';

}  // namespace

bool is_company_entry(const std::string& tail) {
    const size_t first = tail.find_first_not_of(' ');
    return first != std::string::npos && tail.compare(first, std::string::npos, "ADD") == 0;
}

void run_door(const std::vector<std::string>& args) {
    sess.DoorName = kDoorName;
    sess.DoorVersion = kDoorVersion;

    command_tail = make_command_tail(args);
    if (is_company_entry(command_tail)) {
        // The sysop's own mode: no drop file, no caller's line.
        company_entry();
        throw ProgramEnd{0};
    }

    local_clear();
    DOORSTART();
    close_config_file();
    PURGEINPUT(0);
    int16_t black = 0;
    CLRSCR(black);
    CPRINT(std::string(1, kSmallSquare), 8, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    fw.msg_line = "Detecting Graphics..";
    SAYLINE(3);
    DETECTGRAPHICS();
    if (sess.AnsiEnabled != 0) sess.ColorEnabled = -1;

    // From here every run-time error goes to the error trap (main() catches
    // it). The start-up screen, the caller's record in the user file and
    // the main menu come next; until they exist the visit ends here.
    DOOREXIT("Y");
}

}  // namespace jobix
