// The DOS file layer's shared pieces: errno to run-time error, whole-file
// locks waited for a bounded time, complete writes and the DOS path clean-up.
#include "platform/dosfile_internal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

#include "platform/dosfile.h"
#include "platform/platform.h"
#include "platform/runtime_error.h"
#include "platform/serial.h"

namespace jobix::dosfile_detail {

namespace {

constexpr double kFirstLockRetrySeconds = 0.001;

bool is_folder(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string folder_of(const std::string& path) {
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

}  // namespace

void throw_file_error(int err, const std::string& path, int16_t location) {
    int16_t number = error_number_from_errno(err);
    if (err == ENOENT && !is_folder(folder_of(path))) number = kErrPathNotFound;
    throw RuntimeError(number, location, path + ": " + std::strerror(err));
}

int lock_whole_file(int fd, short type) {
    struct flock fl {};
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = 0;
    fl.l_len = 0;  // to the end, however far the file grows
#ifdef F_OFD_SETLK
    // Open-file-description locks where the system has them: a classic
    // POSIX lock belongs to the process and silently goes away when the
    // process closes ANY descriptor of the same file (reading the user file
    // while holding a record lock on it would drop the lock).
    const int cmd = F_OFD_SETLK;
#else
    const int cmd = F_SETLK;
#endif
    // Tried without blocking and again after pauses: a process that holds
    // the lock for ever must neither hold the session for ever nor keep it
    // from noticing that the caller has hung up. Another node's lock lasts
    // a moment, so the first pauses are short and each doubles the last.
    double deadline = -1;
    double pause = kFirstLockRetrySeconds;
    for (;;) {
        if (::fcntl(fd, cmd, &fl) == 0) return 0;
        if (errno == EINTR) continue;
        if (errno != EAGAIN && errno != EACCES) return errno;
        Clock& clock = platform().clock();
        if (deadline < 0) deadline = clock.monotonic() + kLockWaitSeconds;
        if (clock.monotonic() >= deadline) return EWOULDBLOCK;
        COMWAITING();  // delivers a hang-up, when the session listens for one
        clock.sleep(pause);
        pause = std::min(pause * 2, kLockRetrySeconds);
    }
}

void lock_or_throw(int fd, short type, const std::string& path, int16_t location) {
    const int err = lock_whole_file(fd, type);
    if (err == EWOULDBLOCK) throw FileBusy(path, location);
    if (err != 0) throw_file_error(err, path, location);
}

int write_all(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        data.remove_prefix(static_cast<size_t>(n));
    }
    return 0;
}

std::string dos_slashes(std::string_view path) {
    // A drive letter names nothing on Linux, where there is one tree: it is
    // dropped, so "C:\PCB\PCBOARD.SYS" is /PCB/PCBOARD.SYS (found as
    // /pcb/pcboard.sys if that is how the sysop named it) and the
    // drive-relative "C:USERS" is USERS in the current folder. A sysop who
    // keeps the BBS elsewhere gives the Linux path, or sets the drive and
    // folder variables the configuration refers to.
    if (path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0])))
        path.remove_prefix(2);
    std::string out(path);
    for (char& c : out)
        if (c == '\\') c = '/';
    return out;
}

}  // namespace jobix::dosfile_detail
