// The shared body of the descriptor lines: a small receive buffer filled
// without blocking, writes that wait out flow control with poll(), and a
// dead peer turned into a hang-up instead of a signal or an endless wait.
#include "platform/line_descriptor.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

namespace jobix {

namespace {

// write() with SIGPIPE held back for this one call, so that a dead pipe or
// pty gives EPIPE instead of ending the program; a SIGPIPE the write raised
// is taken off the pending set before the mask is restored. This leaves the
// signal's disposition alone for the rest of the program and its children.
ssize_t write_quietly(int fd, const char* p, std::size_t n) {
    sigset_t pipe_only, old_mask, pending;
    sigemptyset(&pipe_only);
    sigaddset(&pipe_only, SIGPIPE);
    sigemptyset(&pending);
    sigpending(&pending);
    bool already_pending = sigismember(&pending, SIGPIPE) == 1;
    pthread_sigmask(SIG_BLOCK, &pipe_only, &old_mask);
    ssize_t r = ::write(fd, p, n);
    int err = errno;
    if (r < 0 && err == EPIPE && !already_pending) {
        timespec none{0, 0};
        while (sigtimedwait(&pipe_only, nullptr, &none) < 0 && errno == EINTR) {
        }
    }
    pthread_sigmask(SIG_SETMASK, &old_mask, nullptr);
    errno = err;
    return r;
}

}  // namespace

bool DescriptorLine::open() {
    if (open_) return true;
    error_.clear();
    hung_up_ = false;
    rx_.clear();
    rx_pos_ = 0;
    pending_replies_.clear();

    int in = -1, out = -1;
    if (!attach(in, out, error_)) return false;
    // Both sets of flags are read before either is changed: 0 and 1 may
    // share one open file, and each must get back what it had.
    in_flags_ = fcntl(in, F_GETFL);
    out_flags_ = fcntl(out, F_GETFL);
    if (in_flags_ < 0 || out_flags_ < 0) {
        error_ = std::string("the line's descriptor is not usable: ") + std::strerror(errno);
        detach(in, out);
        return false;
    }
    fcntl(in, F_SETFL, in_flags_ | O_NONBLOCK);
    fcntl(out, F_SETFL, out_flags_ | O_NONBLOCK);
    struct stat st {};
    out_is_socket_ = fstat(out, &st) == 0 && S_ISSOCK(st.st_mode);
    in_fd_ = in;
    out_fd_ = out;
    open_ = true;

    if (telnet_on_) {
        pending_replies_ = telnet_.start();
        pending_replies_.erase(0, write_out(pending_replies_, true));
    }
    return true;
}

void DescriptorLine::close() {
    if (!open_) return;
    fcntl(out_fd_, F_SETFL, out_flags_);
    fcntl(in_fd_, F_SETFL, in_flags_);
    detach(in_fd_, out_fd_);
    open_ = false;
    in_fd_ = out_fd_ = -1;
    rx_.clear();
    rx_pos_ = 0;
    pending_replies_.clear();
}

bool DescriptorLine::fill() {
    if (!open_ || hung_up_) return false;
    if (!pending_replies_.empty()) pending_replies_.erase(0, write_out(pending_replies_, false));
    if (!modem_carrier(in_fd_)) {
        note_hang_up();
        return false;
    }
    if (rx_pos_ > 0) {
        rx_.erase(0, rx_pos_);
        rx_pos_ = 0;
    }
    if (rx_.size() >= kReceiveBuffer) return false;

    // Telnet only ever shrinks what it is given, so reading no more than
    // the free space keeps the buffer within its size.
    char buf[kReceiveBuffer];
    for (;;) {
        ssize_t n = ::read(in_fd_, buf, kReceiveBuffer - rx_.size());
        if (n > 0) {
            if (telnet_on_) {
                std::string replies;
                telnet_.receive(std::string_view(buf, static_cast<std::size_t>(n)), rx_, replies);
                pending_replies_ += replies;
                if (!pending_replies_.empty())
                    pending_replies_.erase(0, write_out(pending_replies_, false));
            } else {
                rx_.append(buf, static_cast<std::size_t>(n));
            }
            return true;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return false;
        note_hang_up();  // end of file, EIO from a pty whose master left, a reset
        return false;
    }
}

void DescriptorLine::purge() {
    // Drains what the kernel holds too, so that typed-ahead keys really go;
    // bounded, so that a flood cannot keep the door here.
    for (int round = 0; round < 64; ++round) {
        rx_.clear();
        rx_pos_ = 0;
        if (!fill()) break;
    }
    rx_.clear();
    rx_pos_ = 0;
}

bool DescriptorLine::waiting() {
    if (!open_) return false;
    if (!buffered()) fill();
    else if (!modem_carrier(in_fd_)) note_hang_up();
    return !hung_up_ && buffered();
}

int DescriptorLine::read() {
    if (!open_) return 0;
    if (!buffered()) fill();
    if (!buffered()) return 0;
    return static_cast<unsigned char>(rx_[rx_pos_++]);
}

bool DescriptorLine::carrier() {
    if (!open_) return false;
    fill();
    return !hung_up_;
}

bool DescriptorLine::carrier_unread() {
    if (!open_) return false;
    if (!hung_up_ && !modem_carrier(in_fd_)) note_hang_up();
    return !hung_up_;
}

void DescriptorLine::send(std::string_view bytes) {
    if (!open_ || hung_up_) return;
    if (!pending_replies_.empty()) pending_replies_.erase(0, write_out(pending_replies_, true));
    if (hung_up_) return;
    if (telnet_on_)
        write_out(Telnet::escape(bytes), true);
    else
        write_out(bytes, true);
    if (!hung_up_ && !modem_carrier(out_fd_)) note_hang_up();
}

std::size_t DescriptorLine::write_out(std::string_view bytes, bool wait) {
    using Clock = std::chrono::steady_clock;
    std::size_t done = 0;
    double stalled = 0;
    bool poll_saw_trouble = false;
    while (done < bytes.size() && !hung_up_) {
        const char* p = bytes.data() + done;
        std::size_t n = bytes.size() - done;
        ssize_t w = out_is_socket_ ? ::send(out_fd_, p, n, MSG_NOSIGNAL) : write_quietly(out_fd_, p, n);
        if (w > 0) {
            done += static_cast<std::size_t>(w);
            stalled = 0;
            poll_saw_trouble = false;
            continue;
        }
        if (w < 0 && errno == EINTR) continue;
        bool held = w < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
        if (held && !wait) break;
        if (!held || poll_saw_trouble || stalled >= stall_limit_) {
            note_hang_up();  // EPIPE, ECONNRESET, EIO, or a line that took nothing for too long
            break;
        }
        pollfd pfd{out_fd_, POLLOUT, 0};
        int slice_ms = static_cast<int>(std::clamp(stall_limit_ - stalled, 0.001, 1.0) * 1000);
        auto t0 = Clock::now();
        int r = ::poll(&pfd, 1, slice_ms);
        stalled += std::chrono::duration<double>(Clock::now() - t0).count();
        if (r > 0 && (pfd.revents & (POLLERR | POLLHUP | POLLNVAL)) && !(pfd.revents & POLLOUT))
            poll_saw_trouble = true;
    }
    return done;
}

}  // namespace jobix
