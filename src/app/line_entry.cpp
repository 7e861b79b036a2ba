// Typing a text of up to 100 lines, and showing it back before the writer
// decides to keep it; shared by the question entry and the resume writing.
#include "app/line_entry.h"

#include <tuple>

#include "app/app_routines.h"
#include "app/app_state.h"
#include "display/cprint.h"
#include "display/screen.h"
#include "lintel/input.h"
#include "lintel/show_file.h"
#include "platform/dosfile.h"
#include "session/conversions.h"
#include "session/framework.h"

namespace jobix {

static_assert(kMaxEntryLines + 1 <= static_cast<int>(std::tuple_size_v<decltype(AppState::name_list)>),
              "name_list holds every entry line from entry 1");

void say_line(int16_t colour, const std::string& text) {
    fw.msg_line = text;
    SAYLINE(colour);
}

std::string prompt_key(const std::string& prompt) {
    fw.msg_newline = 0;
    say_line(3, prompt);
    app.answer_len = 1;
    GETANSWER();
    return to_upper(fw.last_answer);
}

void clear_black() {
    int16_t black = 0;
    CLRSCR(black);
}

std::vector<std::string> read_entry_lines() {
    std::vector<std::string> lines;
    while (static_cast<int>(lines.size()) < kMaxEntryLines) {
        app.answer_len = kEntryLineLength;
        GETANSWER();
        if (to_upper(fw.last_answer) == "/Q") break;
        lines.push_back(fw.last_answer);
        app.name_list[lines.size()] = fw.last_answer;
    }
    return lines;
}

void preview_and_save(const std::string& file, const std::vector<std::string>& lines, const SaveTexts& texts,
                      int16_t location) {
    // Until the writer keeps it, the new text lives beside the old file,
    // which a "N" or a hang-up leaves as it was.
    PendingFile pending(file, crlf_text(lines), location);
    screen_heading(texts.preview_heading);
    ENTERPAUSE();
    clear_black();
    std::string shown = pending.temp_path();  // the display trims the name it is given
    show_data_file(shown, 0, 0);
    ENTERPAUSE();

    // Only a "Y" keeps it: an answer that ran out ("-1") or a stray key is
    // no consent to lose the earlier file.
    if (prompt_key(texts.save_prompt) != "Y") return;
    pending.commit();
    clear_black();
    say_line(12, texts.saved);
    NEWLINES(4);
    say_line(15, texts.change_note);
    ENTERPAUSE();
}

std::string crlf_text(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

}  // namespace jobix
