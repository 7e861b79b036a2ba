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
    // The interrupted prompt's own "no line end" (a pause's): kept aside so
    // that neither a chat line nor the pause after the shell takes it, and
    // the prompt ends as it would have without the interruption.
    int16_t skip_newline = 0;
};

// The local screen, the cursor model and the prompt's answer line so far.
// The prompt's skip_input_newline is set aside until the restore.
Interruption save_interruption(const std::string& typed);

// ENTERPAUSE, REPAINT of the saved screen, both cursors back where they
// were, `typed` given its saved text and skip_input_newline its saved value.
void restore_interruption(const Interruption& saved, std::string& typed);

// The whole local screen (status rows too) cleared for the sysop, whatever
// LocalDisplay says: the scrolling region becomes rows 1 to 25.
void clear_whole_local_screen();

}  // namespace jobix
