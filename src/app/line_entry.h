// What the representative's question entry and the caller's resume writing
// share: typing up to 100 lines, and the preview of the written file with
// its save-or-delete prompt.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace jobix {

inline constexpr int kMaxEntryLines = 100;
inline constexpr int16_t kEntryLineLength = 79;

// Reads lines with GETANSWER, 79 characters each, into app.name_list from
// entry 1: "/Q" in any case ends the entry unstored, and so does the 100th
// line, stored. Empty lines are stored like any other. The lines in order.
std::vector<std::string> read_entry_lines();

// A one-key prompt in colour 3 that waits on its line; the key in upper case.
std::string prompt_key(const std::string& prompt);

// A text in `colour` through SAYLINE, with its line end.
void say_line(int16_t colour, const std::string& text);

// CLRSCR on black.
void clear_black();

struct SaveTexts {
    const char* preview_heading;  // the heading before the file is shown
    const char* save_prompt;
    const char* saved;            // colour 12
    const char* change_note;      // colour 15
};

// Writes the lines (CR LF ended) beside `file`, shows them and asks whether
// to keep them: "Y" (any case) puts them in place of `file` with a note;
// any other answer, a time-out or a hang-up drops them and keeps whatever
// `file` held before. A symbolic link at `file` is refused (error 75).
// Errors at `location`.
void preview_and_save(const std::string& file, const std::vector<std::string>& lines, const SaveTexts& texts,
                      int16_t location);

// Lines as a DOS text file: each ended by CR LF.
std::string crlf_text(const std::vector<std::string>& lines);

}  // namespace jobix
