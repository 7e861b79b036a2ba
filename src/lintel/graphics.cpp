// DETECTGRAPHICS: asks the caller's terminal for its cursor position; an
// answer means it speaks ANSI. The probe only ever switches ANSI on, and is
// not sent to a caller whose drop file asks for plain text.
#include "display/terminal_io.h"
#include "lintel/door_start.h"
#include "platform/serial.h"
#include "session/framework.h"
#include "session/session_record.h"

namespace jobix {

void DETECTGRAPHICS() {
    if (sess.LocalMode == 1) {
        sess.AnsiEnabled = -1;
        return;
    }
    // The caller chose plain text at the BBS: an answer would not change that.
    if (sess.AsciiOnly == -1) return;
    for (int attempt = 0; attempt < 2; ++attempt) {
        COMPURGE();
        COMSEND(fw.ESC + "[6n");
        PAUSESECS(2);
        while (COMWAITING() != 0) {
            if (COMREAD() == '[') {
                sess.AnsiEnabled = -1;
                COMPURGE();
                return;
            }
        }
    }
}

}  // namespace jobix
