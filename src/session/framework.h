// The framework's shared variables: one instance per process, beside the
// session record. Layers above add their own working variables here rather
// than keeping private globals.
#pragma once

#include <cstdint>
#include <string>

namespace jobix {

struct Framework {
    // Control strings, set once by DOORSTART before anything is shown.
    std::string CRLF;
    std::string ESC;
    std::string SPACE;
    std::string BACKSPACE;

    int16_t key_code = 0;       // code of the last key given to KEYCODE
    int16_t fossil_status = 0;  // the driver's answer at COMOPEN; 0x1954 = driver present

    // The cursor model of the colour print: rows 1..23, columns 1..80.
    int16_t cur_row = 1;
    int16_t cur_col = 1;

    int16_t literal_next = 0;   // one-shot: the next CPRINT renders no marker pairs
    std::string msg_line;       // the application's message line, printed by SAYLINE
    int16_t msg_newline = 1;    // 1: SAYLINE ends the line; 0: stays on it, once

    std::string last_answer;    // what GETINPUT returned last; "-1" when its wait ran out
    int32_t last_activity = 0;  // CLOCKSECONDS of the caller's last keystroke
    int16_t idle_since_time_out = 0;  // 1: the last GETINPUT ran out its time limit without a key
    int16_t idle_limit = 0;     // inactivity limit in seconds; below 60 means 300
    int16_t help_bar_shown = 0; // 1 while the sysop's help bar fills rows 24 and 25
    bool caller_region = false; // the ANSI caller's terminal scrolls rows 1..23 only
    std::string activity;       // what the caller is doing, for `jobix who` ("main menu", "chat" ...)

    // jobix.log's account of this run: how far it got (the stages are in
    // lintel/session_log.h) and how the session is ending, set on the way
    // to DOOREXIT ("quit", "carrier lost" ...).
    int16_t log_stage = 0;
    std::string end_how;
};

extern Framework fw;

}  // namespace jobix
