// The business representative's menu (main menu "I"): the representative
// whom the sysop registered in client.dat writes or deletes the business's
// interview questions and reads or downloads the callers' answers. The
// registry is read once as the menu opens; the menu then comes back after
// every choice until the representative quits.
#include <optional>
#include <string>
#include <vector>

#include "app/app_routines.h"
#include "app/app_state.h"
#include "app/company_registry.h"
#include "app/line_entry.h"
#include "app/services.h"
#include "app/transfer.h"
#include "display/cprint.h"
#include "display/screen.h"
#include "display/terminal_io.h"
#include "lintel/door_exit.h"
#include "lintel/input.h"
#include "lintel/session_log.h"
#include "lintel/show_file.h"
#include "platform/dosfile.h"
#include "session/framework.h"
#include "session/session_record.h"

namespace jobix {

namespace {

constexpr int16_t kLocQuestionWrite = 1710;
constexpr int16_t kLocQuestionDelete = 1720;

// Wrong passwords a visit may give before it ends; after each one the door
// pauses, twice as long as after the one before.
constexpr int16_t kMaxWrongPasswords = 3;
constexpr int16_t kFirstPauseSeconds = 2;

// What the menu holds from the representative's first company record.
struct Business {
    std::string code;         // as stored, 8 characters: line 1 of the question file
    std::string base;         // the code without trailing blanks: names the files
    std::string company;      // trailing blanks cut
    std::string description;  // trailing blanks cut
    std::string password;     // trailing blanks cut; empty: none asked
};

void refuse() {
    clear_black();
    say_line(12, "Sorry, but you are not a qualified Interviewer.  Contact the SysOp.");
    ENTERPAUSE();
}

// The password typed without echo. The answer of a prompt that ran out
// ("-1") never opens the menu, whatever the password.
bool password_given(const std::string& password) {
    fw.msg_newline = 0;
    say_line(3, "Enter your Password : ");
    GETINPUT(static_cast<int16_t>(kPasswordWidth), 180, 14, 1, 0, "", 0, 0, 0, 0, 0);
    return fw.last_answer != "-1" && cut_trailing_blanks(fw.last_answer) == password;
}

// Guessing costs time, and a third wrong password ends the visit (with the
// drop file written back). The session log names the business, never what
// was typed.
void wrong_password(const Business& b) {
    const int16_t n = ++app.wrong_passwords;
    session_log("wrong password for business " + b.base + " (" + std::to_string(n) + " of " +
                std::to_string(kMaxWrongPasswords) + ")");
    if (n >= kMaxWrongPasswords) {
        clear_black();
        say_line(12, "Too many wrong passwords: this visit ends now.");
        session_log("visit ended after " + std::to_string(n) + " wrong passwords for business " + b.base);
        fw.end_how = "too many wrong passwords";
        DOOREXIT("Y");
    }
    PAUSESECS(static_cast<int16_t>(kFirstPauseSeconds << (n - 1)));
}

// Finds the caller's business in the registry. Empty when the menu is not
// to open: no registry (silently), not a representative, a code that could
// name a file outside the door's folder, or a wrong password.
std::optional<Business> recognise() {
    clear_black();
    if (!registry_exists()) return std::nullopt;
    const std::optional<CompanyRecord> rec = find_representative(sess.UserFullName);
    Business b;
    if (rec) {
        b = {rec->code, safe_code_base(rec->code), cut_trailing_blanks(rec->company),
             cut_trailing_blanks(rec->description), cut_trailing_blanks(rec->password)};
    }
    if (!rec || b.base.empty()) {
        refuse();
        return std::nullopt;
    }
    if (!b.password.empty() && !password_given(b.password)) {
        wrong_password(b);
        refuse();
        return std::nullopt;
    }
    return b;
}

char menu_choice() {
    clear_black();
    for (const char* line : {"[@1@] Enter InterView Questions for your Business/Company",
                             "[@2@] Delete Current InterView Questions for your Business/Company",
                             "[@3@] Read InterView Answers by Users for your Business/Company",
                             "[@4@] Download Interview Answers by Users for your Business/Company",
                             "[@5@] Quit to Main Menu"})
        say_line(10, line);
    NEWLINES(1);
    app.answer_len = 1;
    GETANSWER();
    // Compared as typed; "-1" after a time-out is no choice either.
    return fw.last_answer.size() == 1 ? fw.last_answer[0] : '\0';
}

void enter_questions(const Business& b) {
    screen_heading("Adding Online InterView for your Business");
    NEWLINES(2);
    say_line(9, "        Here you will be able to write your Interview Questions online.");
    say_line(9, " Other users will be able to take the Interview for your Business Online.");
    NEWLINES(3);
    if (prompt_key("Enter Your InterView Questions - [^Y^]es or [^N^]o :") == "N") return;

    clear_black();
    CPRINT("Enter Questions.100 lines Max.NO BLANK lines.79 Characters a line./Q on Blank line to Quit", 4, 7,
           0, 0, 2, 1, 1, 1, 0, 1);
    NEWLINES(2);
    std::vector<std::string> lines = {b.code, b.company, b.description};
    for (std::string& question : read_entry_lines()) lines.push_back(std::move(question));

    preview_and_save(question_file_name(b.base), lines,
                     {"The following is how your Interview Questions appear",
                      "Save Your Interview Questions - [^Y^]es or [^N^]o :", "Interview Saved.",
                      "You can change your Interview at any time by entering another."},
                     kLocQuestionWrite);
}

}  // namespace

void business_menu() {
    fw.activity = "business menu";
    const std::optional<Business> b = recognise();
    if (!b) return;
    for (bool first = true;; first = false) {
        // The screen is cleared on every return to the menu, as when it opened.
        if (!first) clear_black();
        switch (menu_choice()) {
        case '2':
            dos_delete(question_file_name(b->base), kLocQuestionDelete);
            break;
        case '3': {
            std::string answers = answer_file_name(b->base);
            show_data_file(answers, 1, 1);
            break;
        }
        case '4':
            app.search_pattern = answer_file_name(b->base);
            TRANSFER();
            break;
        case '5':
            return;
        default:
            enter_questions(*b);
            break;
        }
    }
}

}  // namespace jobix
