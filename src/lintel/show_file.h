// Showing screen and text files to both sides: page by page, or raw.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace jobix {

// `name` is trimmed in place. pause_after 1: ENTERPAUSE at the end;
// clear_first 1: clear the screen first, else move to row 1, column 1.
void SHOWPAGED(std::string& name, int16_t pause_after, int16_t clear_first);
// The console's repaint interval while SHOWRAW runs: at most 30 frames a
// second, and one at the end.
inline constexpr double kRawFrameInterval = 1.0 / 30;

// SHOWPAGED for a file of callers' text (a resume, answers, questions):
// every control character is shown as "." (ESC, BEL, CR alike), so the
// file can send no command to a reader's terminal.
void show_data_file(std::string& name, int16_t pause_after, int16_t clear_first);
// One line of callers' text as show_data_file shows it, for a screen that
// prints it among its own texts.
std::string harmless_text(std::string_view text);
// hold 0: either side may cut the display short between blocks.
void SHOWRAW(std::string& name, int16_t pause_after, int16_t hold);
// -1 when the file can be opened for reading, 0 otherwise.
int16_t FILEEXISTS(std::string_view name);

}  // namespace jobix
