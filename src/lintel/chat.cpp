// The sysop's chat (F10): both sides type into one chat line on a cleared
// screen until the sysop presses Esc; the caller gets the chat's minutes back
// and the interrupted prompt its screen and answer.
#include "lintel/chat.h"

#include "display/cprint.h"
#include "display/screen.h"
#include "display/status_line.h"
#include "lintel/input.h"
#include "lintel/interruption.h"
#include "lintel/session_monitor.h"
#include "platform/clock.h"
#include "platform/platform.h"
#include "session/framework.h"
#include "session/session_record.h"

namespace jobix {

int16_t chat_active = 0;

namespace {

constexpr int kMinutesPerDay = 1440;

// The clock read once, so that the time shown and the minute counted agree.
constexpr const char* kEscHint = "  (the sysop ends the chat with Esc)";

struct ChatClock {
    std::string hhmm;
    int minute;
};

ChatClock read_chat_clock() {
    const DateTime t = platform().clock().now();
    return {time_text(t).substr(0, 5), t.hour * 60 + t.minute};
}

void place_local_cursor() {
    if (sess.LocalDisplay != -1) return;
    Console& console = platform().console();
    console.screen().set_cursor(fw.cur_row, fw.cur_col);
    console.present();
}

}  // namespace

void SYSOP_CHAT(std::string& typed) {
    const ActivityScope chat("chat");
    // The sysop watches the chat even with the local display switched off.
    const int16_t display = sess.LocalDisplay;
    sess.LocalDisplay = -1;
    const Interruption saved = save_interruption(typed);

    int16_t black = 0;
    CLRSCR(black);
    const ChatClock start = read_chat_clock();
    CPRINT("Sysop CHAT active at " + start.hhmm, 15, 0, 0, 0, fw.cur_row, fw.cur_col, 0, 0, 0, 0);
    // How it ends, on both screens, which stay alike: only the sysop's Esc.
    CPRINT(kEscHint, 8, 0, 0, 0, 0, 0, 1, 0, 0, 0);

    chat_active = 1;
    fw.cur_row = 3;
    fw.cur_col = 1;
    for (;;) {
        place_local_cursor();
        // Only the sysop's Esc makes a chat line come back as ESC.
        if (fw.last_answer == "\x1b") break;
        GETINPUT(0, 0, 10, 0, 1, "", 11, 0, 0, 0, 1);
    }

    fw.last_answer.clear();
    NEWLINES(2);
    const ChatClock end = read_chat_clock();
    CPRINT("Sysop CHAT ended at " + end.hhmm, 15, 0, 0, 0, fw.cur_row, fw.cur_col, 1, 0, 0, 0);

    int minutes = end.minute - start.minute;
    if (minutes < 0) minutes += kMinutesPerDay;  // the chat ran past midnight
    sess.SysopTimeAdjust = static_cast<int16_t>(sess.SysopTimeAdjust - minutes);
    STATLINE();

    chat_active = 0;
    sess.LocalDisplay = display;
    if (display == 0) {
        platform().console().screen().set_attr(0x07);
        clear_whole_local_screen();
    }
    restore_interruption(saved, typed);
}

}  // namespace jobix
