// The interview browse (main menu "5"): one screen per question file with
// the business and its description; "I" answers it, "Q" leaves, any other
// key shows the next. Answers are held in memory and appended as one
// locked block, so blocks from callers on other nodes never interleave.
#include <string>
#include <vector>

#include "app/app_routines.h"
#include "app/app_state.h"
#include "app/company_registry.h"
#include "app/data_lines.h"
#include "app/interviews.h"
#include "app/services.h"
#include "app/user_file.h"
#include "display/cprint.h"
#include "display/screen.h"
#include "lintel/input.h"
#include "lintel/show_file.h"
#include "platform/dosfile.h"
#include "platform/platform.h"
#include "session/conversions.h"
#include "session/framework.h"
#include "session/session_record.h"

namespace jobix {

namespace {

void say(int16_t colour, std::string text) {
    fw.msg_line = std::move(text);
    SAYLINE(colour);
}

// A prompt that waits on its line for one key, given back in upper case.
std::string ask_key(std::string prompt) {
    fw.msg_newline = 0;
    say(3, std::move(prompt));
    app.answer_len = 1;
    GETANSWER();
    return to_upper(fw.last_answer);
}

void clear_screen() {
    int16_t black = 0;
    CLRSCR(black);
}

// Line n (from 1) of a question file; a damaged file that ends early reads
// as empty lines.
const std::string& file_line(const std::vector<std::string>& lines, size_t n) {
    static const std::string kNone;
    return n <= lines.size() ? lines[n - 1] : kNone;
}

// Asks every question of the file, five answers each, and appends the
// block. A file whose first line could name an answer file outside the
// door's folder is not answered.
void answer_interview(const std::string& question_file) {
    clear_screen();
    const std::vector<std::string> lines = read_data_lines(question_file, kLocInterviewRead);
    const std::string code = safe_code_base(file_line(lines, 1));
    if (code.empty()) return;

    say(12, " You will have 5 lines PER Question to answer. Keep pressing [ENTER] on a");
    say(12, " blank line(s) for next Question.");
    NEWLINES(2);

    // Held whole, however many questions there are, and written only after
    // the last answer.
    std::vector<AnsweredQuestion> answered;
    for (size_t n = kQuestionFileHeader + 1; n <= lines.size(); ++n) {
        AnsweredQuestion& q = answered.emplace_back();
        q.question = lines[n - 1];
        say(13, harmless_text(q.question));
        for (std::string& answer : q.answers) {
            app.answer_len = kAnswerLength;
            GETANSWER();
            answer = fw.last_answer;
        }
    }

    const UserRecord user = read_user_record(app.user_recno);
    dos_append(answer_file_name(code),
               answer_block(platform().clock().now(), sess.UserFullName, answered, user), kLocAnswerAppend,
               Links::Refuse);
}

}  // namespace

void browse_interviews() {
    fw.activity = "interviews";
    clear_screen();
    if (!registry_exists()) {
        say(12, "No Interview Data Available.");
        ENTERPAUSE();
        return;
    }
    if (read_user_record(app.user_recno).personality1 == 0) {
        say(12, "You must take Personality Test first.");
        ENTERPAUSE();
        return;
    }

    app.search_pattern = "*.INV";
    LISTFILES();
    // Our own copy: the list must outlive whatever the answering does with
    // the shared name list.
    const std::vector<std::string> files(app.name_list.begin() + 1, app.name_list.begin() + 1 + app.list_count);

    for (const std::string& file : files) {
        const std::vector<std::string> lines = read_data_lines(file, kLocInterviewRead);
        // An interview whose answers could not be kept in the door's folder
        // is not offered.
        if (safe_code_base(file_line(lines, 1)).empty()) continue;

        screen_heading("The following Interviews are Available");
        NEWLINES(3);
        say(15, " |Business        :| " + harmless_text(cut_trailing_blanks(file_line(lines, 2))));
        say(11, " |Description     :| " + harmless_text(cut_trailing_blanks(file_line(lines, 3))));
        // The cursor model stops at row 23: the prompt stands at the foot.
        NEWLINES(15);
        const std::string key = ask_key("[^I^]nterview for This Company  [^Q^]uit  or [^N^]ext : ");
        if (key == "Q") return;
        if (key == "I") answer_interview(file);
    }
}

}  // namespace jobix
