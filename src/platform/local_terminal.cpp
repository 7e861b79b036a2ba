// The terminal check before a session in which the sysop is the caller.
#include "platform/local_terminal.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include "platform/terminal_console.h"

namespace jobix {

std::string local_terminal_problem() {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) return "standard input and output are not a terminal";
    winsize ws{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) != 0 || ws.ws_col == 0 || ws.ws_row == 0) return {};
    if (ws.ws_col >= kMinTermCols && ws.ws_row >= kMinTermRows) return {};
    return "this terminal is " + std::to_string(ws.ws_col) + " x " + std::to_string(ws.ws_row);
}

}  // namespace jobix
