// Helpers for the line tests: the caller's end of a socketpair or pty,
// written to and read from directly.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

namespace jobix::test {

// Both ends of a connected stream socket pair: door() for "fd:N", caller()
// for the test's side. Closes what is still open.
class SocketPair {
public:
    SocketPair() { ::socketpair(AF_UNIX, SOCK_STREAM, 0, fds_); }
    ~SocketPair() {
        hang_up();
        if (fds_[0] >= 0) ::close(fds_[0]);
    }
    int door() const { return fds_[0]; }
    int caller() const { return fds_[1]; }
    std::string description(const char* suffix = "") const { return "fd:" + std::to_string(door()) + suffix; }
    void hang_up() {
        if (fds_[1] >= 0) ::close(fds_[1]);
        fds_[1] = -1;
    }

private:
    int fds_[2] = {-1, -1};
};

inline void write_all(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) return;
        done += static_cast<std::size_t>(n);
    }
}

// What has arrived on `fd` by now (the line wrote it before returning).
inline std::string read_now(int fd) {
    std::string out;
    char buf[4096];
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 0) <= 0 || !(p.revents & POLLIN)) break;
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n <= 0) break;
        out.append(buf, static_cast<std::size_t>(n));
    }
    return out;
}

}  // namespace jobix::test
