// Waiting for the caller of a listen: line in poll(), on the listening
// socket and the sysop's keys at once, so either can end the wait at once.
#include "platform/call_wait.h"

#include <poll.h>

#include <cerrno>
#include <climits>
#include <cmath>

namespace jobix {

namespace {

bool given_up = false;

constexpr char kEsc[] = "\x1b";
constexpr char kCtrlC[] = "\x03";
constexpr int kMessageRow = 12;
constexpr int kScreenCols = 80;
// Descriptors the console may add besides its keys (a resize, monitors).
constexpr size_t kMaxServiceFds = 16;

}  // namespace

std::string call_wait_text(const std::string& address) {
    return "Waiting for a call on " + address + " \xC4 Esc to give up";
}

bool call_wait_given_up() { return given_up; }

CallWait console_call_wait(Console& console, Clock& clock) {
    return [&console, &clock](int listener, const std::string& address) {
        std::string text = call_wait_text(address).substr(0, kScreenCols);
        const int col = static_cast<int>(kScreenCols - text.size()) / 2 + 1;
        console.write("\x1b[" + std::to_string(kMessageRow) + ";" + std::to_string(col) + "H\x1b[0;1;37;40m" +
                      text + "\x1b[0m");
        console.present();
        for (;;) {
            // A lone Esc becomes a key only at its own moment.
            const double until = console.key_deadline();
            int timeout = -1;
            if (!std::isinf(until)) {
                const double ms = std::ceil((until - clock.monotonic()) * 1000.0);
                timeout = ms <= 0 ? 0 : ms > INT_MAX ? INT_MAX : static_cast<int>(ms);
            }
            // A monitor attached meanwhile (`jobix watch`, `jobix who`) is
            // answered here too: the door is reachable before its call.
            pollfd fds[2 + kMaxServiceFds];
            nfds_t count = 0;
            fds[count++] = {listener, POLLIN, 0};
            if (console.poll_fd() >= 0) fds[count++] = {console.poll_fd(), POLLIN, 0};
            const nfds_t inputs = count;
            count += console.service_fds(fds + count, kMaxServiceFds);
            const int ready = ::poll(fds, count, timeout);
            if (ready < 0 && errno != EINTR) return true;  // let accept() report it
            if (ready > 0 && fds[0].revents != 0) return true;
            bool service = false;
            for (nfds_t i = inputs; ready > 0 && i < count; ++i) service = service || fds[i].revents != 0;
            if (service) console.serve();
            for (std::string key = console.read_key(); !key.empty(); key = console.read_key()) {
                if (key == kEsc || key == kCtrlC) {
                    given_up = true;
                    return false;
                }
            }
        }
    };
}

}  // namespace jobix
