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
    int16_t port = 0;  // of the open line
    // The character set decided or forced during the call, kept for when
    // the same port is opened again (the idle line refresh).
    int16_t kept_port = 0;
    Charset kept = Charset::Auto;
    // A UTF-8 caller's keys: the decoder holds a character cut off in the
    // middle until its last bytes come.
    Utf8Keys utf8;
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

void forget_partial_key(SerialState& s) { s.utf8.reset(); }

// Feeds the decoder what the line holds until one key is complete; 0 when
// none is. Nothing is held back beyond the line's own buffer but half a
// character, so a readiness check of the line still tells the truth.
int16_t read_utf8_key(SerialState& s, Line& l) {
    while (l.waiting())
        if (const int key = s.utf8.take(static_cast<uint8_t>(l.read())); key >= 0) return static_cast<int16_t>(key);
    return 0;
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
    if (line && port == s.kept_port && s.kept != Charset::Auto) line->set_charset(s.kept);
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
    s.port = s.line ? port : int16_t{0};
    return s.line ? 0 : 1;
}

void COMCLOSE() {
    SerialState& s = com();
    if (!s.line) return;
    // Released before close() runs, so that nothing can reach a line that
    // is half closed.
    std::unique_ptr<Line> line = std::move(s.line);
    forget_partial_key(s);
    line->close();
}

void COMPURGE() {
    SerialState& s = com();
    if (Line* l = s.line.get()) l->purge();
    forget_partial_key(s);
}

int16_t COMWAITING() {
    SerialState& s = com();
    Line* l = s.line.get();
    if (!l) return 0;
    bool waits = l->waiting();
    deliver_loss_if_any();
    return waits ? 1 : 0;
}

int16_t COMREAD() {
    SerialState& s = com();
    Line* l = s.line.get();
    if (!l) return 0;
    if (l->charset() != Charset::Utf8) return static_cast<int16_t>(l->read());
    return read_utf8_key(s, *l);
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
    if (l->charset() == Charset::Utf8)
        l->send(cp437_to_utf8(text));
    else
        l->send(text);
    deliver_loss_if_any();
}

Charset com_charset() {
    const Line* l = com().line.get();
    return l ? l->charset() : Charset::Auto;
}

void com_set_charset(Charset c) {
    SerialState& s = com();
    if (!s.line) return;
    s.line->set_charset(c);
    forget_partial_key(s);
    s.kept_port = s.port;
    s.kept = c;
}

void com_decide_charset(Charset c) {
    SerialState& s = com();
    if (s.line && s.line->charset() == Charset::Auto) com_set_charset(c);
}

void com_forget_charset_decision() {
    com().kept_port = 0;
    com().kept = Charset::Auto;
}

const std::string& com_error() { return com().error; }

Line* com_line() { return com().line.get(); }

void set_carrier_loss_handler(std::function<void()> handler) { com().handler = std::move(handler); }
void arm_carrier_event(bool armed) { com().armed = armed; }
bool carrier_event_armed() { return com().armed; }

}  // namespace jobix
