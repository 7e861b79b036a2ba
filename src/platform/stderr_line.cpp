// Telling standard error from the caller's line by the open file behind
// each descriptor (device and inode), whatever the descriptor numbers.
#include "platform/stderr_line.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace jobix {

namespace {

bool same_file(int a, int b) {
    struct stat sa, sb;
    if (::fstat(a, &sa) != 0 || ::fstat(b, &sb) != 0) return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

}  // namespace

bool stderr_is_callers_line(const std::vector<std::string>& line_descriptions) {
    for (const std::string& d : line_descriptions) {
        if (d.rfind("stdio", 0) == 0) {
            if (same_file(STDERR_FILENO, STDIN_FILENO) || same_file(STDERR_FILENO, STDOUT_FILENO)) return true;
        } else if (d.rfind("fd:", 0) == 0) {
            const int fd = std::atoi(d.c_str() + 3);
            if (fd == STDERR_FILENO || same_file(STDERR_FILENO, fd)) return true;
        }
    }
    return false;
}

}  // namespace jobix
