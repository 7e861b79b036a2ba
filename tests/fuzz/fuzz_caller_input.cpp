// Fuzz target for what a caller's client sends to a UTF-8 caller's line:
// the telnet layer with BINARY switched on and off on the way, then the
// key decoder that makes one CP437 key of each typed character.
#include <string>

#include "fuzz_target.h"
#include "platform/caller_charset.h"
#include "platform/telnet.h"

using namespace jobix;
using namespace jobix::fuzz;

// The first byte cuts the input into pieces and says when the door asks for
// BINARY, so both the split points and the mode changes vary. The telnet
// layer never grows the data; each key is one byte, and a key from a
// multibyte character is never a control byte.
FUZZ_TARGET(caller_input) {
    Telnet telnet;
    Utf8Keys keys;
    telnet.start();
    const auto plan = static_cast<uint8_t>(data.empty() ? 0 : data[0]);
    std::string_view rest = data.substr(data.empty() ? 0 : 1);
    const std::size_t piece = 1 + plan % 7;
    for (std::size_t n = 0; !rest.empty(); ++n) {
        if (n % 3 == 0) telnet.binary((plan >> (n % 8)) & 1);
        const std::string_view p = rest.substr(0, piece);
        rest.remove_prefix(p.size());
        std::string got, replies;
        telnet.receive(p, got, replies);
        if (got.size() > p.size()) fault("the telnet layer gave more bytes than it took");
        for (char c : got) {
            const auto b = static_cast<uint8_t>(c);
            const int key = keys.take(b);
            if (key < -1 || key > 255) fault("a key outside one byte");
            if (key >= 0 && b >= 0x80 && key < 0x80) fault("a multibyte character became a control key");
        }
    }
    const std::string shown = cp437_to_utf8(data);
    if (shown.size() > 3 * data.size()) fault("a byte grew beyond three in UTF-8");
}
