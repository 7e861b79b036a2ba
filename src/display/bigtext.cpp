// Big letters from our glyph table, and the plain local writes the
// framework's own messages use.
#include "display/bigtext.h"

#include "display/cprint.h"
#include "platform/platform.h"

namespace jobix {

namespace {

constexpr char kFullBlock = '\xDB';

}  // namespace

int16_t ATTRBYTE(int16_t colour, int16_t background) {
    return static_cast<int16_t>(background * 16 + (colour & 15) + (colour >= 16 ? 128 : 0));
}

void BIGTEXT(const std::string& text, const std::string& fill, int16_t row, int16_t col,
             int16_t attribute) {
    if (text.empty()) return;
    const char dot = fill.empty() ? kFullBlock : fill[0];
    const auto attr = static_cast<uint8_t>(attribute);
    Console& console = platform().console();
    VirtualScreen& screen = console.screen();
    for (size_t k = 0; k < text.size(); ++k) {
        const Glyph& g = glyph_8x8(static_cast<unsigned char>(text[k]));
        const long left = col + 8L * static_cast<long>(k);
        for (int r = 0; r < 8; ++r) {
            for (int b = 0; b < 8; ++b) {
                const long c = left + b;
                if ((g[r] & (0x80 >> b)) == 0 || c < 1 || c > VirtualScreen::kCols) continue;
                screen.put(row + r, static_cast<int>(c), std::string_view(&dot, 1), attr);
            }
        }
    }
    console.present();
}

void draw_error_banner() { BIGTEXT("ERROR!", "#", 8, 20, ATTRBYTE(31, 4)); }

void local_clear() {
    Console& console = platform().console();
    console.screen().set_attr(0x07);
    console.write("\x1b[2J");
}

void local_print(int row, int col, std::string_view text, int16_t colour, int16_t background) {
    Console& console = platform().console();
    if (row > 0) console.screen().set_cursor(row, col);
    set_local_colour(colour, background);
    console.write(text);
}

void pause_or_local_key(double seconds) {
    Platform& p = platform();
    const double deadline = p.clock().monotonic() + seconds;
    while (p.clock().monotonic() < deadline) {
        if (!p.console().read_key().empty()) return;
        p.wait(nullptr, deadline);
    }
}

}  // namespace jobix
