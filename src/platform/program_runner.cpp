// The programs the door starts: the sysop's shell on the local console, and
// external programs (file transfers) with the caller's line as their
// standard input and output. Arguments are always separate words; no
// command line is ever handed to a shell.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "platform/posix_platform.h"

extern char** environ;

namespace jobix {

namespace {

// Like system(): while a child runs, Ctrl-C and Ctrl-\ typed on the
// terminal reach the whole foreground group, and must end the child only.
class IgnoreTerminalSignals {
public:
    IgnoreTerminalSignals() {
        struct sigaction ign {};
        ign.sa_handler = SIG_IGN;
        sigemptyset(&ign.sa_mask);
        ::sigaction(SIGINT, &ign, &old_int_);
        ::sigaction(SIGQUIT, &ign, &old_quit_);
    }
    ~IgnoreTerminalSignals() {
        ::sigaction(SIGINT, &old_int_, nullptr);
        ::sigaction(SIGQUIT, &old_quit_, nullptr);
    }
    IgnoreTerminalSignals(const IgnoreTerminalSignals&) = delete;
    IgnoreTerminalSignals& operator=(const IgnoreTerminalSignals&) = delete;

private:
    struct sigaction old_int_ {}, old_quit_ {};
};

// The console in its normal mode for as long as a child may write to it.
class SuspendedConsole {
public:
    explicit SuspendedConsole(Console& c) : c_(c) { c_.suspend(); }
    ~SuspendedConsole() { c_.resume(); }
    SuspendedConsole(const SuspendedConsole&) = delete;
    SuspendedConsole& operator=(const SuspendedConsole&) = delete;

private:
    Console& c_;
};

// Starts argv[0] (searched in PATH) with `in_fd` and `out_fd` (when not
// -1) as its standard input and output. The child gets every signal back in
// its default state: the door ignores SIGPIPE, and SIG_IGN would otherwise
// survive the exec.
pid_t spawn(const std::vector<std::string>& argv, int in_fd = -1, int out_fd = -1) {
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attr;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attr);
    if (in_fd >= 0) posix_spawn_file_actions_adddup2(&actions, in_fd, 0);
    if (out_fd >= 0) posix_spawn_file_actions_adddup2(&actions, out_fd, 1);
    sigset_t all, none;
    sigfillset(&all);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attr, &all);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = -1;
    int err = posix_spawnp(&pid, args[0], &actions, &attr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    return err == 0 ? pid : -1;
}

int exit_code(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

int wait_child(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return -1;
    return exit_code(status);
}

// While a program runs the door is not in its wait, so the console's own
// business (the monitor socket: a `who`, a watch attaching) is looked after
// here, a few times a second, until the child ends.
constexpr size_t kMaxServiceFds = 16;
constexpr int kServeMs = 250;

int wait_child_serving(pid_t pid, Console& console) {
    for (;;) {
        pollfd fds[kMaxServiceFds];
        const size_t n = console.service_fds(fds, kMaxServiceFds);
        if (n == 0) return wait_child(pid);
        int status = 0;
        const pid_t r = ::waitpid(pid, &status, WNOHANG);
        if (r == pid) return exit_code(status);
        if (r < 0 && errno != EINTR) return -1;
        if (::poll(fds, n, kServeMs) > 0) console.serve();
    }
}

// Runs the child with one end of a socket pair as its standard I/O and
// relays between the other end and the caller's line, through the line's
// own send() and read(): on a telnet line those double byte 255 outward and
// take the telnet commands out of what comes in.
class Relay {
public:
    Relay(Line& line, Console& console, pid_t pid, int sock) : line_(line), console_(console), pid_(pid), sock_(sock) {
        ::fcntl(sock_, F_SETFL, ::fcntl(sock_, F_GETFL) | O_NONBLOCK);
    }

    int run() {
        for (;;) {
            from_caller();
            to_child();
            from_child();
            int status = 0;
            pid_t r = ::waitpid(pid_, &status, WNOHANG);
            if (r == pid_) {
                from_child();  // what it wrote just before it ended
                return exit_code(status);
            }
            if (r < 0 && errno != EINTR) return -1;
            // End of file: nothing holds the child's end any more, so
            // there is nothing left to relay; only its exit to wait for.
            if (!child_out_open_) return wait_child_serving(pid_, console_);
            sleep_until_something();
        }
    }

private:
    static constexpr size_t kMaxPending = 64 * 1024;

    Line& line_;
    Console& console_;
    pid_t pid_;
    int sock_;
    std::string pending_;  // from the caller, not yet taken by the child
    bool child_out_open_ = true;
    bool caller_gone_ = false;

    void from_caller() {
        if (caller_gone_) return;
        while (pending_.size() < kMaxPending && line_.waiting()) pending_.push_back(static_cast<char>(line_.read()));
        if (line_.hung_up()) {
            // As a modem hang-up would: the child hears of it at once
            // instead of waiting out its protocol's timeouts.
            caller_gone_ = true;
            pending_.clear();
            ::shutdown(sock_, SHUT_WR);
            ::kill(pid_, SIGHUP);
        }
    }

    void to_child() {
        while (!pending_.empty()) {
            ssize_t n = ::send(sock_, pending_.data(), pending_.size(), MSG_NOSIGNAL);
            if (n > 0) {
                pending_.erase(0, static_cast<size_t>(n));
            } else if (n < 0 && errno == EINTR) {
                continue;
            } else {
                if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) pending_.clear();  // input closed
                return;
            }
        }
    }

    void from_child() {
        char buf[4096];
        while (child_out_open_) {
            ssize_t n = ::recv(sock_, buf, sizeof buf, 0);
            if (n > 0) {
                if (!caller_gone_) line_.send(std::string_view(buf, static_cast<size_t>(n)));
            } else if (n < 0 && errno == EINTR) {
                continue;
            } else {
                if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) child_out_open_ = false;
                return;
            }
        }
    }

    void sleep_until_something() {
        pollfd fds[2 + kMaxServiceFds];
        nfds_t count = 0;
        short events = static_cast<short>((child_out_open_ ? POLLIN : 0) | (pending_.empty() ? 0 : POLLOUT));
        if (events) fds[count++] = pollfd{sock_, events, 0};
        bool want_caller = !caller_gone_ && pending_.size() < kMaxPending;
        if (want_caller && line_.poll_fd() >= 0) fds[count++] = pollfd{line_.poll_fd(), POLLIN, 0};
        // The child's end closes when it exits, which wakes the poll; the
        // timeout only covers a child whose own children keep it open.
        const nfds_t own = count;
        count += console_.service_fds(fds + count, kMaxServiceFds);
        int timeout = want_caller && line_.buffered() ? 0 : kServeMs;
        if (::poll(fds, count, timeout) <= 0) return;
        for (nfds_t i = own; i < count; ++i)
            if (fds[i].revents) {
                console_.serve();
                break;
            }
    }
};

int run_relayed(const std::vector<std::string>& argv, Line& line, Console& console) {
    int sv[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sv) != 0) return -1;
    pid_t pid = spawn(argv, sv[1], sv[1]);
    ::close(sv[1]);
    // The program's bytes are the protocol's own: a telnet line carries them
    // in BINARY, and the caller's character set never touches them (the
    // relay uses the line itself, below the serial component).
    line.set_binary(true);
    int rc = pid < 0 ? -1 : Relay(line, console, pid, sv[0]).run();
    line.set_binary(false);
    ::close(sv[0]);
    return rc;
}

// The child reads and writes the line's descriptor itself. Our side keeps
// it non-blocking, which most programs do not expect of their standard
// input, so it blocks while the child runs (the flag belongs to the shared
// open file, not to one descriptor). Descriptor 0 is the door's own
// standard I/O line, whose output is descriptor 1, inherited as it is.
int run_on_descriptor(const std::vector<std::string>& argv, int fd, Console& console) {
    int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0 && (flags & O_NONBLOCK)) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    pid_t pid = fd == 0 ? spawn(argv) : spawn(argv, fd, fd);
    int rc = pid < 0 ? -1 : wait_child_serving(pid, console);
    if (flags >= 0 && (flags & O_NONBLOCK)) ::fcntl(fd, F_SETFL, flags);
    return rc;
}

}  // namespace

int PosixPlatform::run_shell() {
    // The shell belongs on the sysop's terminal; without one it would read
    // and write whatever standard I/O is (a stdio caller's line).
    if (!console_->has_terminal()) return -1;
    std::string shell = env("SHELL");
    if (shell.empty()) shell = "/bin/sh";
    SuspendedConsole suspended(*console_);
    IgnoreTerminalSignals ignore;
    pid_t pid = spawn({shell});
    return pid < 0 ? -1 : wait_child_serving(pid, *console_);
}

int PosixPlatform::run_program(const std::vector<std::string>& argv, Line* line) {
    if (argv.empty() || argv[0].empty()) return -1;
    // The sysop sees what the program prints (a transfer's progress) on a
    // terminal in its normal mode, as under DOS; the screen is repainted after.
    SuspendedConsole suspended(*console_);
    IgnoreTerminalSignals ignore;
    if (!line) {
        pid_t pid = spawn(argv);
        return pid < 0 ? -1 : wait_child_serving(pid, *console_);
    }
    if (!line->speaks_telnet() && line->raw_fd() >= 0) return run_on_descriptor(argv, line->raw_fd(), *console_);
    return run_relayed(argv, *line, *console_);
}

}  // namespace jobix
