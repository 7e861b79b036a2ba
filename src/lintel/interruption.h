// What the sysop's chat and shell keep while they take the screen over, and
// the way back: an Enter pause, the old screen painted on both sides again,
// the cursor and the half-typed answer handed back to the waiting prompt.
#pragma once

#include <cstdint>
#include <string>

#include "display/screen.h"

namespace jobix {

struct Interruption {
    ScreenImage image{};
    int16_t row = 1;
    int16_t col = 1;
    std::string typed;
};

// The local screen, the cursor model and the prompt's answer line so far.
Interruption save_interruption(const std::string& typed);

// ENTERPAUSE, REPAINT of the saved screen, both cursors back where they
// were, and `typed` given its saved text.
void restore_interruption(const Interruption& saved, std::string& typed);

// The whole local screen (status rows too) cleared for the sysop, whatever
// LocalDisplay says: the scrolling region becomes rows 1 to 25.
void clear_whole_local_screen();

}  // namespace jobix
