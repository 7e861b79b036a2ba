// The serial component over the current caller's line: one line at a time,
// made by the platform for a port number, and the carrier-loss event that
// the line's hang-up raises after COMWAITING or COMSEND.
#include "platform/serial.h"

#include <memory>
#include <utility>

#include "platform/line.h"
#include "platform/platform.h"

namespace jobix {

namespace {

constexpr int16_t kFossilAnswer = 0x1954;

struct SerialState {
    std::unique_ptr<Line> line;  // only ever an open line
    std::string error;
    std::function<void()> handler;
    bool armed = false;
};

SerialState& com() {
    static SerialState state;
    return state;
}

// Delivers a loss the last operation noticed. The event is disarmed before
// the handler runs: the handler ends the session and sends on the way out
// (into the same dead line), and must not be called again from there.
void deliver_loss_if_any() {
    SerialState& s = com();
    if (!s.line || !s.line->hung_up() || !s.armed || !s.handler) return;
    s.armed = false;
    s.handler();
}

}  // namespace

int16_t COMOPEN(int16_t port, int16_t& status, int16_t, int16_t, int32_t, int16_t, int16_t fossil) {
    // The rate is never changed and handshake 3 is what every line does, so
    // neither argument changes anything here.
    SerialState& s = com();
    COMCLOSE();
    s.error.clear();
    std::unique_ptr<Line> line;
    if (port < 0)
        s.error = "no serial port " + std::to_string(port);
    else
        line = platform().make_port_line(port, s.error);
    if (line && !line->open()) {
        s.error = line->error();
        line.reset();
    }
    if (line)
        s.error.clear();
    else if (s.error.empty())
        s.error = "cannot open the line of port " + std::to_string(port);
    if (fossil == 1) status = line ? kFossilAnswer : 0;
    s.line = std::move(line);
    return s.line ? 0 : 1;
}

void COMCLOSE() {
    SerialState& s = com();
    if (!s.line) return;
    // Released before close() runs, so that nothing can reach a line that
    // is half closed.
    std::unique_ptr<Line> line = std::move(s.line);
    line->close();
}

void COMPURGE() {
    if (Line* l = com().line.get()) l->purge();
}

int16_t COMWAITING() {
    Line* l = com().line.get();
    if (!l) return 0;
    bool waits = l->waiting();
    deliver_loss_if_any();
    return waits ? 1 : 0;
}

int16_t COMREAD() {
    Line* l = com().line.get();
    return l ? static_cast<int16_t>(l->read()) : 0;
}

int16_t COMNOCARRIER() {
    Line* l = com().line.get();
    return l && !l->carrier() ? 1 : 0;
}

int16_t com_no_carrier_unread() {
    Line* l = com().line.get();
    return l && !l->carrier_unread() ? 1 : 0;
}

void COMSEND(std::string_view text) {
    Line* l = com().line.get();
    if (!l) return;
    l->send(text);
    deliver_loss_if_any();
}

const std::string& com_error() { return com().error; }

Line* com_line() { return com().line.get(); }

void set_carrier_loss_handler(std::function<void()> handler) { com().handler = std::move(handler); }
void arm_carrier_event(bool armed) { com().armed = armed; }
bool carrier_event_armed() { return com().armed; }

}  // namespace jobix
