// The download menu: the caller picks a protocol and the door runs the
// matching batch file of the installation on the caller's line, waiting for
// it. No text ever reaches a shell: the batch file gets its arguments as
// separate words, so no file name can change what the command does.
#include "app/transfer.h"

#include <array>

#include "app/app_state.h"
#include "app/company_registry.h"
#include "app/line_entry.h"
#include "display/screen.h"
#include "lintel/input.h"
#include "lintel/session_monitor.h"
#include "platform/dosfile.h"
#include "platform/platform.h"
#include "platform/serial.h"
#include "session/conversions.h"
#include "session/framework.h"
#include "session/session_record.h"

namespace jobix {

namespace {

struct Protocol {
    char key;
    const char* batch;
};

constexpr std::array<Protocol, 3> kProtocols = {{
    {'X', "xdown.bat"},
    {'Y', "ydown.bat"},
    {'Z', "zdown.bat"},
}};

}  // namespace

std::vector<std::string> transfer_command(std::string_view key, int16_t port, std::string_view file) {
    const std::string upper = to_upper(key);
    for (const Protocol& p : kProtocols) {
        if (upper != std::string(1, p.key)) continue;
        // A name with a slash is run from the door's folder, never looked
        // up in PATH; the sysop's BAT may be stored in any case.
        return {"./" + dos_resolve(p.batch), std::to_string(port), std::string(file)};
    }
    return {};
}

void TRANSFER() {
    NEWLINES(2);
    say_line(15, " File Transfer Protocol :");
    NEWLINES(1);
    for (const char* choice : {" [^X^]modem", " [^Y^]modem", " [^Z^]modem", " [^A^]bort"}) say_line(3, choice);

    GETINPUT(1, 180, 12, 0, 0, "", 8, 7, 0, 0, 1);
    const std::string key = to_upper(fw.last_answer);
    if (key == "A") return;

    // The file as it is named in the door's folder, whatever case the
    // caller of TRANSFER gave it.
    const std::string file = dos_resolve(cut_trailing_blanks(app.search_pattern));
    const std::vector<std::string> argv = transfer_command(key, sess.ComPort, file);
    if (argv.empty()) {
        clear_black();
        ENTERPAUSE();
        return;
    }

    // The result is not examined: the caller saw how the transfer went.
    {
        const ActivityScope transfer("transfer");
        platform().run_program(argv, com_line());
    }
    // What the caller's program still sent after the sender ended (protocol
    // acknowledgements, cancel bytes) is no answer to the next prompt.
    if (com_line()) COMPURGE();
    NEWLINES(1);
}

}  // namespace jobix
