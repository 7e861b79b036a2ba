// Saving the session's screen before the sysop's chat or shell, and putting
// it back afterwards so that the interrupted prompt carries on.
#include "lintel/interruption.h"

#include "display/cprint.h"
#include "lintel/input.h"
#include "platform/platform.h"
#include "session/framework.h"

namespace jobix {

Interruption save_interruption(const std::string& typed) {
    Interruption saved;
    SCRSAVE(saved.image, 0, 1);
    saved.row = fw.cur_row;
    saved.col = fw.cur_col;
    saved.typed = typed;
    saved.skip_newline = skip_input_newline;
    skip_input_newline = 0;
    return saved;
}

void restore_interruption(const Interruption& saved, std::string& typed) {
    ENTERPAUSE();
    REPAINT(saved.image);
    fw.cur_row = saved.row;
    fw.cur_col = saved.col;
    CPRINT(std::string(), 15, 0, 0, 0, fw.cur_row, fw.cur_col, 0, 0, 0, 0);
    typed = saved.typed;
    skip_input_newline = saved.skip_newline;
}

void clear_whole_local_screen() {
    Console& console = platform().console();
    console.screen().set_region(1, VirtualScreen::kRows);
    // Straight to the console: with the local display switched off the
    // output rule would swallow it.
    console.write("\x1b[2J");
}

}  // namespace jobix
