// The error trap: every run-time failure that reaches main() ends here, with
// "ERROR!" and the run time's message on the local screen and one line in
// the error log LINTEL.ERR. The caller is told nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/clock.h"

namespace jobix {

// The error log every node appends to, in the door's folder.
inline constexpr const char* kErrorLog = "LINTEL.ERR";

// The run time's message for an error number; "Undefined error" for any
// number it does not know.
const char* error_message(int16_t number);

// A number as the print routine writes it: the sign place (a blank, or
// "-"), the digits, one trailing blank.
std::string printed_number(int32_t n);

// The trap's log line, CR LF ended:
// "Lintel: ERROR # " n " in Line" location " ON " mm-dd-yyyy " AT " hh:mm:ss.
std::string errtrap_log_line(int16_t number, int16_t location, const DateTime& at);

// Shows the failure, pauses 2 seconds (a local key ends that early),
// appends the log line and ends the program (ProgramEnd, exit code 1)
// without writing the drop file back. The end carries, for the sysop, the
// number, its message, the location and `what` (the file and the system's
// reason, when known). A failure to write the log is not trapped again:
// its RuntimeError goes on to main().
[[noreturn]] void ERRTRAP(int16_t number, int16_t location, const std::string& what = {});

// The trap's account for the sysop: "error 70 (Permission denied) in line
// 20: cannot read nodes/3/DOOR.SYS: permission denied".
std::string trap_failure_text(int16_t number, int16_t location, const std::string& what);

// Runs `body` under the error trap: our RuntimeError goes to ERRTRAP with
// its number and location; an exception of the library on the way (an index
// out of range, no memory, a system call's error) with the run time's number
// for it at location 0. ProgramEnd and a normal return pass through.
void run_under_trap(const std::function<void()>& body);

// The run time's error number and line, as it still holds them after an
// error was handled and the program went on (a routine that catches a
// RuntimeError, copes and continues records it here). DOOREXIT logs a line
// for it when the number is not 0. Nothing sets it on the way to ERRTRAP:
// the trap logs its own line and the session ends without DOOREXIT.
struct RunTimeErrorState {
    int16_t number = 0;
    int16_t line = 0;
};
extern RunTimeErrorState run_error;
inline void note_handled_error(int16_t number, int16_t line) { run_error = {number, line}; }

}  // namespace jobix
