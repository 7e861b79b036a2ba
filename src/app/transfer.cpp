// The download menu: the caller picks a protocol and the door runs the
// matching batch file of the installation on the caller's line, waiting for
// it. No text from the caller ever reaches a shell: the batch file is run by
// /bin/sh with the port and the file name as separate words, so no file name
// can change what the command does. A batch file that cannot run is
// reported on both screens and in the logs, never passed over in silence.
#include "app/transfer.h"

#include <array>

#include "app/app_state.h"
#include "app/company_registry.h"
#include "app/line_entry.h"
#include "display/error_trap.h"
#include "display/screen.h"
#include "lintel/door_exit.h"
#include "lintel/input.h"
#include "lintel/session_log.h"
#include "lintel/session_monitor.h"
#include "platform/dosfile.h"
#include "platform/platform.h"
#include "platform/runtime_error.h"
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

constexpr int16_t kLocTransfer = 1830;
constexpr int16_t kRed = 12;

// What the shell answers when it could not run a command of the batch file
// (found but not runnable, not found).
constexpr int kCommandNotRunnable = 126;
constexpr int kCommandNotFound = 127;

// Tells both screens that the transfer did not start and why, and logs it:
// a line in the error log with the run-time number, the reason in jobix.log.
void not_started(const std::string& batch, const std::string& reason, int16_t number) {
    const std::string name = batch.substr(batch.find_last_of('/') + 1);
    session_log("transfer did not start: " + name + " " + reason);
    try {
        dos_append(kErrorLog, exit_log_line(number, kLocTransfer, platform().clock().now()), kLocTransfer);
    } catch (const RuntimeError&) {
        // The sysop sees the reason on the screen; a log that cannot be
        // written must not end the caller's session.
    }
    NEWLINES(1);
    say_line(kRed, " The transfer did not start: " + name + " " + reason + ".");
    ENTERPAUSE();
}

std::string why_unreadable(const RuntimeError& e) {
    switch (e.number) {
        case kErrFileNotFound:
        case kErrPathNotFound: return "is missing";
        case kErrPermission: return "may not be read";
        case kErrPathAccess: return "is a folder";
        default: return "cannot be read (" + std::string(error_message(e.number)) + ")";
    }
}

}  // namespace

std::vector<std::string> transfer_command(std::string_view key, int16_t port, std::string_view file) {
    const std::string upper = to_upper(key);
    for (const Protocol& p : kProtocols) {
        if (upper != std::string(1, p.key)) continue;
        // A name with a slash is taken from the door's folder; the sysop's
        // BAT may be stored in any case, without a "#!" line or the run bit.
        return {"/bin/sh", "./" + dos_resolve(p.batch), std::to_string(port), std::string(file)};
    }
    return {};
}

std::vector<std::string> with_dos_line_ends_tolerated(std::vector<std::string> argv, std::string_view script) {
    if (argv.size() < 2 || script.find('\r') == std::string_view::npos) return argv;
    // The shell would take each CR as part of a word ("sz\r: not found"):
    // it gets the text without the CR of each CR LF, and the batch file's
    // name stays its $0.
    std::string text;
    text.reserve(script.size());
    for (size_t i = 0; i < script.size(); ++i) {
        const bool line_end_cr = script[i] == '\r' && (i + 1 == script.size() || script[i + 1] == '\n');
        if (!line_end_cr) text.push_back(script[i]);
    }
    argv.insert(argv.begin() + 1, {"-c", std::move(text)});
    return argv;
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
    std::vector<std::string> argv = transfer_command(key, sess.ComPort, file);
    if (argv.empty()) {
        clear_black();
        ENTERPAUSE();
        return;
    }

    const std::string batch = argv[1];
    std::string script;
    try {
        script = dos_read_file(batch, kLocTransfer);
    } catch (const RuntimeError& e) {
        not_started(batch, why_unreadable(e), e.number);
        return;
    }
    argv = with_dos_line_ends_tolerated(std::move(argv), script);

    // Otherwise the result is not examined: the caller saw how the transfer
    // went. Only the shell's own answers say that it never got going.
    int result;
    {
        const ActivityScope transfer("transfer");
        result = platform().run_program(argv, com_line());
    }
    // What the caller's program still sent after the sender ended (protocol
    // acknowledgements, cancel bytes) is no answer to the next prompt.
    if (com_line()) COMPURGE();
    if (result < 0)
        not_started(batch, "could not be run", kErrFileNotFound);
    else if (result == kCommandNotFound)
        not_started(batch, "names a program that is not installed", kErrFileNotFound);
    else if (result == kCommandNotRunnable)
        not_started(batch, "names a program that may not be run", kErrPermission);
    else
        NEWLINES(1);
}

}  // namespace jobix
