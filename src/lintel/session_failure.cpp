// The two ends of a session that a file failure forces: busy (normal end)
// and a run-time failure (the caller told, the drop file back, then the trap).
#include "lintel/session_failure.h"

#include <string>

#include "display/cprint.h"
#include "display/screen.h"
#include "lintel/door_exit.h"
#include "lintel/session_log.h"
#include "platform/serial.h"
#include "session/framework.h"

namespace jobix {

namespace {

// The file's own name, without the folders before it.
std::string file_name(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void say(int16_t colour, const std::string& text) {
    fw.msg_line = text;
    SAYLINE(colour);
}

}  // namespace

void end_session_busy(const FileBusy& busy) {
    const std::string name = file_name(busy.path);
    NEWLINES(1);
    say(12, "Sorry, " + name + " is busy: another program keeps it locked.");
    say(12, "Please try again later.");
    session_log(name + " busy: locked by another process for " +
                std::to_string(static_cast<int>(kLockWaitSeconds)) + " seconds, session ended");
    DOOREXIT("Y");
}

void close_before_trap(const RuntimeError& failure) {
    // The caller may be gone already: the message must not turn into the
    // carrier-loss way out, which would end the door without the trap.
    arm_carrier_event(false);
    session_log(std::string("door closed by run-time error ") + std::to_string(failure.number) + ": " +
                failure.what());
    try {
        NEWLINES(1);
        say(12, "Sorry, the door must close: one of its files is missing or cannot be used.");
        say(12, "Please tell the sysop.");
        write_drop_file_back();
    } catch (const RuntimeError&) {
        // The failure being reported is the one the trap shows and logs.
    }
}

}  // namespace jobix
