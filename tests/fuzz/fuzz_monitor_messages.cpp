// Fuzz target: what arrives on a node's monitor socket and on a monitor's
// end of it: message framing, screen changes, who's status fields, socket
// names. Nothing may crash, and a screen stays 80 x 25 whatever it is sent.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/monitor_protocol.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace jobix;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    VirtualScreen screen;
    MonitorReader reader;
    // In two pieces, as a stream may arrive.
    reader.feed(bytes.substr(0, size / 2));
    reader.feed(bytes.substr(size / 2));
    MonitorMsg type;
    std::string payload;
    while (reader.next(type, payload)) {
        apply_screen(payload, screen);
        decode_status(payload);
        is_pc_key(payload);
    }
    node_of_socket_name(bytes);
    // The raw bytes as a screen payload too, without the framing.
    apply_screen(bytes, screen);
    if (screen.cursor_row() < 1 || screen.cursor_row() > VirtualScreen::kRows) __builtin_trap();
    return 0;
}
