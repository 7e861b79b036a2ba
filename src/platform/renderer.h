// Paints the virtual screen on a real terminal: CP437 as UTF-8, PC attributes
// as SGR, the cursor where the screen has it. Only what changed since the
// last painted frame is sent.
#pragma once

#include <optional>
#include <string>

#include "platform/vscreen.h"

namespace jobix {

// What the terminal shows (or is to show).
struct Frame {
    VirtualScreen::Cells cells;
    int row = 1, col = 1;
    bool cursor_visible = true;
};

Frame frame_of(const VirtualScreen& screen);

// The bytes that turn a terminal showing `old` into one showing `now`. With
// no old frame the terminal's state is unknown and everything is painted.
// Nothing at all when the two frames are the same.
std::string render(const Frame* old, const Frame& now);

// The SGR sequence for a PC attribute (a full reset first, so it does not
// depend on what the terminal had).
std::string sgr_of(uint8_t attr);

class Renderer {
public:
    // The bytes for what changed since the last paint.
    std::string paint(const VirtualScreen& screen);
    // The terminal no longer shows the last frame (resized, shell ran): the
    // next paint paints everything.
    void invalidate() { last_.reset(); }

private:
    std::optional<Frame> last_;
};

}  // namespace jobix
