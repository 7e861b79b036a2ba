// The real platform's console choice, port lines, environment and the wait
// primitive. The programs it starts are in program_runner.cpp.
#include "platform/posix_platform.h"

#include <poll.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/line_listen.h"
#include "platform/port_lines.h"
#include "platform/terminal_console.h"

namespace jobix {

namespace {
// Descriptors the console may add to a wait (a resize, the monitor socket
// and its connections).
constexpr size_t kMaxServiceFds = 16;
}  // namespace

PosixPlatform::PosixPlatform(bool use_terminal) {
    auto console = std::make_unique<MonitoredConsole>(make_console(use_terminal, clock_));
    monitored_ = console.get();
    console_ = std::move(console);
}

PosixPlatform::PosixPlatform(std::unique_ptr<Console> console)
    : console_(std::move(console)), monitored_(dynamic_cast<MonitoredConsole*>(console_.get())) {}

PosixPlatform::~PosixPlatform() = default;

std::unique_ptr<Line> PosixPlatform::make_port_line(int port, std::string& error) {
    const std::string description = port_line_description(port, *this);
    if (description.empty()) {
        error = "no serial port " + std::to_string(port);
        return nullptr;
    }
    std::unique_ptr<Line> line = make_line(description, error);
    // The sysop sees a listen: line wait for its caller and may give up.
    if (auto* listen = dynamic_cast<ListenLine*>(line.get()))
        listen->set_call_wait(console_call_wait(*console_, clock_));
    return line;
}

void PosixPlatform::wait(Line* line, double deadline) {
    if (line && (line->buffered() || line->waiting())) return;
    wait_ready(line, deadline);
}

Readiness PosixPlatform::wait_ready(Line* line, double deadline) {
    // Bytes the line already holds need no wait; the keyboard is still
    // asked, without waiting, since a local key goes first.
    const bool held = line && line->buffered();
    if (held) deadline = -std::numeric_limits<double>::infinity();
    for (;;) {
        // A pending lone Esc turns into a key at its own moment; a console
        // holding a key already says so with a moment that has passed.
        const double key_due = console_->key_deadline();
        double until = std::fmin(deadline, key_due);
        int timeout = -1;
        if (!(std::isinf(until) && until > 0)) {
            double ms = std::ceil((until - clock_.monotonic()) * 1000.0);
            timeout = !(ms > 0) ? 0 : ms > INT_MAX ? INT_MAX : static_cast<int>(ms);
        }
        pollfd fds[2 + kMaxServiceFds];
        nfds_t count = 0;
        int line_at = -1, keys_at = -1;
        if (line && !held && line->poll_fd() >= 0) {
            line_at = static_cast<int>(count);
            fds[count++] = pollfd{line->poll_fd(), POLLIN, 0};
        }
        if (console_->poll_fd() >= 0) {
            keys_at = static_cast<int>(count);
            fds[count++] = pollfd{console_->poll_fd(), POLLIN, 0};
        }
        const nfds_t inputs = count;
        count += console_->service_fds(fds + count, kMaxServiceFds);
        // Nothing to watch and no moment to wake at: nothing could end the
        // wait, so give the caller its turn rather than hang for ever.
        // A line without a descriptor can only be asked by reading it.
        if (inputs == 0 && timeout < 0 && (line || count == 0)) return {line != nullptr, false};
        // Nothing to watch and nothing to wait for: no call can find more.
        if (count == 0 && timeout == 0)
            return {line != nullptr, console_->key_deadline() <= clock_.monotonic()};
        int ready = waiter_.wait(fds, count, timeout);
        if (ready < 0 && errno != EINTR) return {line != nullptr, true};
        // The console's own business (a monitor, a resize) is done here,
        // without the door noticing, unless it brought a key.
        bool input = false, service = false;
        for (nfds_t i = 0; ready > 0 && i < count; ++i)
            if (fds[i].revents) (i < inputs ? input : service) = true;
        if (service) console_->serve();
        Readiness r;
        r.line = held || (line && (line->poll_fd() < 0 || (line_at >= 0 && fds[line_at].revents != 0 && ready > 0)));
        r.keys = (keys_at >= 0 && ready > 0 && fds[keys_at].revents != 0) ||
                 console_->key_deadline() <= clock_.monotonic();
        if (input || r.keys || timeout == 0) return r;
        // Timed out or interrupted: the loop returns once the moment is
        // really reached (the kernel may wake it a little early, and long
        // waits are cut into pieces that fit an int of milliseconds).
        if (clock_.monotonic() >= deadline) return r;
    }
}

bool PosixPlatform::open_monitor(int node, std::function<NodeStatus()> status, std::string& error) {
    if (!monitored_) return Platform::open_monitor(node, std::move(status), error);
    return monitored_->monitor().open(node, std::move(status), error);
}

std::string PosixPlatform::env(const std::string& name) const {
    const char* value = std::getenv(name.c_str());
    return value ? value : "";
}

}  // namespace jobix
