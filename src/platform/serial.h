// The serial component's operations over the current caller's line. Every
// other part of the door reaches the caller only through these.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace jobix {

class Line;

// Opens the line of `port` (LINTEL_COM<N>, else the line a drop file named,
// else /dev/ttyS<N-1>; port 0 only through LINTEL_COM0). With
// fossil = 1 the driver's answer goes into `status`: 0x1954 when the line
// opened, 0 when it did not. Without it `status` is the interrupt line and is
// left alone. Returns 0 when the line opened, else nonzero (see com_error()).
// `baud` must be 0 (the speed is left alone); `handshake` is 3.
int16_t COMOPEN(int16_t port, int16_t& status, int16_t zero1, int16_t zero2, int32_t baud,
                int16_t handshake, int16_t fossil);
// Closes the line and forgets it; the next COMOPEN makes a new one. Closing
// never hangs up the call: the BBS owns it.
void COMCLOSE();
void COMPURGE();
int16_t COMWAITING();
int16_t COMREAD();
int16_t COMNOCARRIER();
// COMNOCARRIER for a moment in which a readiness check found nothing on the
// line: asks the modem lines but reads nothing.
int16_t com_no_carrier_unread();
void COMSEND(std::string_view text);

// Why the last COMOPEN failed, for the local screen.
const std::string& com_error();

// The open line (nullptr when none): for the wait primitive, the line
// refresh and external programs.
Line* com_line();

// The carrier-loss event: the upper layer installs the handler; it runs
// right after the COMWAITING or COMSEND that noticed the loss, when armed.
// Delivering it disarms it, so the handler's own sends on the way out do
// not raise it again; arming it again lets the next operation deliver it.
void set_carrier_loss_handler(std::function<void()> handler);
void arm_carrier_event(bool armed);
bool carrier_event_armed();

}  // namespace jobix
