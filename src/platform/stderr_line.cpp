// Telling standard error from the caller's line by the open file behind
// each descriptor (device and inode), whatever the descriptor numbers.
#include "platform/stderr_line.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace jobix {

namespace {

constexpr int kHighestPort = 15;

bool same_file(int a, int b) {
    struct stat sa, sb;
    if (::fstat(a, &sa) != 0 || ::fstat(b, &sb) != 0) return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

}  // namespace

bool stderr_is_callers_line() {
    for (int port = 0; port <= kHighestPort; ++port) {
        const char* described = std::getenv(("LINTEL_COM" + std::to_string(port)).c_str());
        if (!described) continue;
        const std::string d = described;
        if (d.rfind("stdio", 0) == 0) {
            if (same_file(STDERR_FILENO, STDIN_FILENO) || same_file(STDERR_FILENO, STDOUT_FILENO)) return true;
        } else if (d.rfind("fd:", 0) == 0) {
            const int fd = std::atoi(d.c_str() + 3);
            if (fd != STDERR_FILENO && same_file(STDERR_FILENO, fd)) return true;
            if (fd == STDERR_FILENO) return true;
        }
    }
    return false;
}

}  // namespace jobix
