// The two pauses: "Press (ENTER) to Continue" on the last session row, and
// the same with "(E) to Exit", each a GETINPUT that shows nothing typed.
#include <cstdint>
#include <string>

#include "display/cprint.h"
#include "display/screen.h"
#include "lintel/input.h"
#include "session/framework.h"
#include "session/session_record.h"

namespace jobix {

namespace {

constexpr int16_t kLastRow = 23;

struct SavedCursor {
    int16_t row = fw.cur_row;
    int16_t col = fw.cur_col;
};

// An ANSI caller's pause leaves no trace: its row is cleared and the cursor
// goes back to where the session was.
void clear_pause_row(const SavedCursor& saved) {
    CLREOL(kLastRow, 1, 0);
    fw.cur_row = saved.row;
    fw.cur_col = saved.col;
}

}  // namespace

void ENTERPAUSE() {
    if (fw.cur_row == kLastRow) NEWLINES(1);
    const bool ansi = sess.AnsiEnabled == -1;
    SavedCursor saved;
    if (ansi) {
        CLREOL(kLastRow, 1, 0);
        CPRINT(" Press (%}ENTER}) to Continue ", 12, 0, 0, 0, kLastRow, 1, 0, 1, 0, 1);
    } else {
        if (fw.cur_row < kLastRow) NEWLINES(1);
        CPRINT(std::string(27, ' ') + " Press (ENTER) to Continue ", 15, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    }
    skip_input_newline = 1;
    GETINPUT(80, 0, 0, 0, 0, "", 11, 0, 0, 0, 0);
    if (ansi) clear_pause_row(saved);
}

void ENTEROREXIT() {
    if (fw.cur_row == kLastRow)
        NEWLINES(1);
    else
        CLREOL(kLastRow, 1, 0);
    const bool ansi = sess.AnsiEnabled == -1;
    SavedCursor saved;
    if (ansi) {
        CPRINT(" Press (%}ENTER}) to Continue or (%}E}) to Exit ", 12, 0, 0, 0, kLastRow, 1, 0, 1, 0, 1);
    } else {
        if (fw.cur_row < kLastRow) NEWLINES(1);
        CPRINT(std::string(20, ' ') + "Press (ENTER) to Continue or (E) to Exit", 15, 0, 0, 0, 0, 0, 1, 0, 0, 0);
    }
    skip_input_newline = 1;
    GETINPUT(1, 0, 10, 0, 1, "", 11, 0, 0, 0, 0);
    if (ansi) clear_pause_row(saved);
}

}  // namespace jobix
