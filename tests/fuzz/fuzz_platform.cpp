// Fuzz targets for the byte streams the platform takes in: the telnet layer
// (a client's bytes in any pieces), the key decoder (a terminal's keys) and
// the virtual screen's ANSI interpreter (any text shown).
#include <string>

#include "fuzz_target.h"
#include "platform/key_decoder.h"
#include "platform/telnet.h"
#include "platform/vscreen.h"

using namespace jobix;
using namespace jobix::fuzz;

// Whole or one byte at a time, the client's input gives the same caller's
// bytes and the same answers.
FUZZ_TARGET(telnet) {
    Telnet whole, bytewise;
    std::string data_whole, replies_whole, data_bytewise, replies_bytewise;
    whole.start();
    bytewise.start();
    whole.receive(data, data_whole, replies_whole);
    for (char c : data) bytewise.receive(std::string_view(&c, 1), data_bytewise, replies_bytewise);
    if (data_whole != data_bytewise || replies_whole != replies_bytewise)
        fault("the telnet layer reads the same bytes differently in pieces");
    if (data_whole.size() > data.size()) fault("the telnet layer gave more bytes than it took");
}

// Keys decoded one after another, as the console's reader does: every
// answer uses bytes, never more than there are, and the timeout settles
// whatever is pending.
FUZZ_TARGET(key_decoder) {
    std::string_view rest = data;
    while (!rest.empty()) {
        KeyResult r = decode_key(rest, false);
        if (r.status == KeyStatus::Partial) {
            r = decode_key(rest, true);
            if (r.status == KeyStatus::Partial) fault("a pending key after the timeout");
        }
        if (r.used == 0 || r.used > rest.size()) fault("the key decoder used " + std::to_string(r.used) + " bytes");
        if (r.status == KeyStatus::Key && r.key.empty()) fault("an empty key");
        rest.remove_prefix(r.used);
    }
}

// Any bytes shown on the local screen, in two pieces cut where the first
// byte says: the cursor stays on the screen and inside what the region
// allows.
FUZZ_TARGET(vscreen) {
    VirtualScreen screen;
    screen.set_region(1, 23);
    const size_t cut = data.empty() ? 0 : static_cast<unsigned char>(data[0]) % (data.size() + 1);
    screen.feed(data.substr(0, cut));
    screen.feed(data.substr(cut));
    if (screen.cursor_row() < 1 || screen.cursor_row() > 25 || screen.cursor_col() < 1 || screen.cursor_col() > 80)
        fault("the cursor left the screen: " + std::to_string(screen.cursor_row()) + "," +
              std::to_string(screen.cursor_col()));
    (void)screen.snapshot();
}
