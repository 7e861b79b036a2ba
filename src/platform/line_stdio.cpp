// Standard I/O as the caller's line. Hosts that run stdio doors on a pty
// (ENiGMA, Synchronet) leave it in the line discipline's cooked mode, which
// would hold keys back until Enter and echo them: raw 8 bits while the door
// holds the line, the host's settings back afterwards.
#include "platform/line_stdio.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace jobix {

bool StdioLine::attach(int& in_fd, int& out_fd, std::string& error) {
    in_fd = 0;
    out_fd = 1;
    termios tio{};
    if (!isatty(0) || tcgetattr(0, &tio) != 0) return true;
    saved_ = tio;
    tio.c_iflag &= ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXANY);
    tio.c_oflag &= ~OPOST;
    tio.c_lflag &= ~(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    tio.c_cflag &= ~(CSIZE | PARENB);
    tio.c_cflag |= CS8;
    tio.c_cc[VMIN] = 1;
    tio.c_cc[VTIME] = 0;
    if (tcsetattr(0, TCSANOW, &tio) != 0) {
        error = std::string("cannot set up the standard input's terminal: ") + std::strerror(errno);
        return false;
    }
    restore_ = true;
    return true;
}

void StdioLine::detach(int, int) {
    if (!restore_) return;
    // Whatever the door wrote reaches the caller before the settings change.
    tcsetattr(0, TCSADRAIN, &saved_);
    restore_ = false;
}

}  // namespace jobix
