// Fuzz target for what arrives on a node's monitor socket and on a monitor's
// end of it: message framing, screen changes, who's status fields, socket
// names. Nothing may crash, and the screen keeps its cursor on it.
#include <string>

#include "fuzz_target.h"
#include "platform/monitor_protocol.h"

using namespace jobix;
using namespace jobix::fuzz;

// The stream in two pieces, as a socket may deliver it; every message's
// payload read as each kind, and the raw bytes as a screen payload too.
FUZZ_TARGET(monitor_messages) {
    VirtualScreen screen;
    MonitorReader reader;
    reader.feed(data.substr(0, data.size() / 2));
    reader.feed(data.substr(data.size() / 2));
    MonitorMsg type;
    std::string payload;
    while (reader.next(type, payload)) {
        if (payload.size() > kMaxMonitorPayload) fault("a payload longer than a message may be");
        apply_screen(payload, screen);
        decode_status(payload);
        is_pc_key(payload);
    }
    node_of_socket_name(data);
    apply_screen(data, screen);
    if (screen.cursor_row() < 1 || screen.cursor_row() > VirtualScreen::kRows || screen.cursor_col() < 1 ||
        screen.cursor_col() > VirtualScreen::kCols)
        fault("the cursor left the screen");
}
