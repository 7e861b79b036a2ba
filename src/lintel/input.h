// Prompted input: every key and answer of the session comes through GETINPUT,
// which also serves the sysop's keys and runs the time supervision.
#pragma once

#include <cstdint>
#include <string>

namespace jobix {

// 1: the next GETINPUT ends without its line end (the pauses print their
// own line), and sets it back to 0.
extern int16_t skip_input_newline;

// Reads an answer into fw.last_answer ("-1" when the time limit ran out, ESC
// when the sysop ended a chat with Esc).
void GETINPUT(int16_t maximum, int32_t time_limit, int16_t echo_colour, int16_t echo_background,
              int16_t auto_return, std::string prompt, int16_t prompt_colour, int16_t prompt_background,
              int16_t row, int16_t col, int16_t echo);

// "Press ENTER to continue" style pauses.
void ENTERPAUSE();
void ENTEROREXIT();

}  // namespace jobix
