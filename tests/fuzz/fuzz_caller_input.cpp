// Fuzz target: whatever a caller's client sends, through the telnet layer
// (with BINARY switched on and off on the way) and a UTF-8 caller's key
// decoder. Nothing may crash, the telnet layer never grows the data, and
// every key is one byte.
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/caller_charset.h"
#include "platform/telnet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    jobix::Telnet telnet;
    jobix::Utf8Keys keys;
    telnet.start();
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    // The first byte cuts the input into pieces and says when the door asks
    // for BINARY, so both the split points and the mode changes vary.
    const uint8_t plan = size > 0 ? data[0] : 0;
    if (!rest.empty()) rest.remove_prefix(1);
    const std::size_t piece = 1 + plan % 7;
    for (std::size_t n = 0; !rest.empty(); ++n) {
        if (n % 3 == 0) telnet.binary((plan >> (n % 8)) & 1);
        const std::string_view p = rest.substr(0, piece);
        rest.remove_prefix(p.size());
        std::string got, replies;
        telnet.receive(p, got, replies);
        assert(got.size() <= p.size());
        for (char c : got) {
            const int key = keys.take(static_cast<uint8_t>(c));
            assert(key >= -1 && key <= 255);
            (void)key;
        }
    }
    const std::string out = jobix::cp437_to_utf8(std::string_view(reinterpret_cast<const char*>(data), size));
    assert(out.size() <= 3 * size);
    return 0;
}
