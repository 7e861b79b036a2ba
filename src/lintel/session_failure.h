// Ways a running session ends when a file fails it: a shared file that
// another process keeps locked ends the session the normal way; any other
// run-time failure tells the caller and gives the drop file back before the
// error trap ends the door.
#pragma once

#include "platform/dosfile.h"
#include "platform/runtime_error.h"

namespace jobix {

// "<file> is busy" to both sides, a line in the session log, then DOOREXIT
// (the drop file written back, exit code 0). A file busy on that way out
// goes on to the error trap.
[[noreturn]] void end_session_busy(const FileBusy& busy);

// Before the error trap takes a failure of a running session: the caller
// is told that the door must close, the session log names the failure and
// the drop file is written back, so the BBS keeps the time used. Nothing
// here ends the program; a failure of its own is swallowed.
void close_before_trap(const RuntimeError& failure);

}  // namespace jobix
