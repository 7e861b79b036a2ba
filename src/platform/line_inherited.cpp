// Checking that the descriptor the BBS named is really there.
#include "platform/line_inherited.h"

#include <fcntl.h>

#include <cerrno>
#include <cstring>

namespace jobix {

bool InheritedLine::attach(int& in_fd, int& out_fd, std::string& error) {
    if (fcntl(fd_, F_GETFL) < 0) {
        error = "descriptor " + std::to_string(fd_) + " is not open: " + std::strerror(errno);
        return false;
    }
    in_fd = out_fd = fd_;
    return true;
}

}  // namespace jobix
