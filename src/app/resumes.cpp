// The resume database: any caller writes one resume, kept as <record
// number>.RES (main menu "1"); callers the sysop lists in resume.ctl browse,
// read and download every resume (main menu "2").
#include <string>
#include <vector>

#include "app/app_routines.h"
#include "app/app_state.h"
#include "app/company_registry.h"
#include "app/data_lines.h"
#include "app/line_entry.h"
#include "app/services.h"
#include "app/transfer.h"
#include "display/cprint.h"
#include "display/screen.h"
#include "lintel/input.h"
#include "lintel/show_file.h"
#include "platform/dosfile.h"
#include "session/conversions.h"
#include "session/framework.h"
#include "session/session_record.h"

namespace jobix {

namespace {

constexpr const char* kControlFile = "resume.ctl";
constexpr int16_t kJobTypeLength = 80;

constexpr int16_t kLocResumeWrite = 1810;
constexpr int16_t kLocControlRead = 1830;
constexpr int16_t kLocResumeRead = 1840;

// Names in resume.ctl are compared in upper case without trailing blanks;
// leading blanks count. A nameless caller is never listed, blank lines of
// the file notwithstanding.
std::string name_key(std::string_view name) { return cut_trailing_blanks(to_upper(name)); }

bool listed_in_control_file() {
    const std::string caller = name_key(sess.UserFullName);
    if (caller.empty()) return false;
    for (const std::string& line : read_data_lines(kControlFile, kLocControlRead))
        if (name_key(line) == caller) return true;
    return false;
}

// Line n (from 1) of a resume, as text; a file shorter than that shows an
// empty line.
std::string resume_line(const std::vector<std::string>& lines, size_t n) {
    return n <= lines.size() ? harmless_text(cut_trailing_blanks(lines[n - 1])) : std::string();
}

// One resume's screen; false when the caller quits the browse.
bool offer_resume(const std::string& file) {
    clear_black();
    app.search_pattern = file;
    const std::vector<std::string> lines = read_data_lines(file, kLocResumeRead);
    say_line(5, " |Resume File Name:| " + file);
    say_line(15, " |Name            :| " + resume_line(lines, 1));
    say_line(11, " |Job Search Type :| " + resume_line(lines, 2));
    NEWLINES(15);
    const std::string key = prompt_key("[^D^]ownload Resume  [^R^]ead Resume  [^Q^]uit  or [^N^]ext : ");
    if (key == "D") {
        TRANSFER();
    } else if (key == "R") {
        clear_black();
        std::string shown = file;
        show_data_file(shown, 1, 1);
    }
    return key != "Q";
}

}  // namespace

void write_resume() {
    fw.activity = "resumes";
    screen_heading("Adding Your Resume to Database");
    NEWLINES(2);
    say_line(9, "        Here you will be able to write your resume online and keep it in the");
    say_line(9, " the database.Only personnel that the SysOp has defined will be able to download");
    say_line(9, " and read it.");
    NEWLINES(3);
    if (prompt_key("Enter Your Resume to the Database - [^Y^]es or [^N^]o :") == "N") return;

    clear_black();
    say_line(12, "Enter type job you're seeking [ie: General, Engineering, Labor, etc.]:");
    app.answer_len = kJobTypeLength;
    GETANSWER();
    std::vector<std::string> lines = {sess.UserFullName, fw.last_answer, std::string(77, '-')};

    clear_black();
    TITLEBAR();
    CPRINT("Enter your Resume.  100 lines Max.  /Q on Blank line to Quit", 4, 7, 0, 0, 2, 1, 1, 1, 0, 1);
    NEWLINES(2);
    for (std::string& line : read_entry_lines()) lines.push_back(std::move(line));

    preview_and_save(std::to_string(app.user_recno) + ".RES", lines,
                     {"The following is how your resume appears",
                      "Save Your Resume to the Database - [^Y^]es or [^N^]o :", "Resume Saved.",
                      "You can change your resume at any time by entering another."},
                     kLocResumeWrite);
}

void browse_resumes() {
    fw.activity = "resumes";
    clear_black();
    if (!dos_is_file(kControlFile)) return;
    say_line(12, "Checking Security....");
    if (!listed_in_control_file()) {
        clear_black();
        say_line(15, "You do not have the security level to download resumes. Contact SysOp.");
        ENTERPAUSE();
        return;
    }

    app.search_pattern = "*.RES";
    LISTFILES();
    // The names are copied: a download or a reading may not disturb them.
    const std::vector<std::string> files(app.name_list.begin() + 1, app.name_list.begin() + 1 + app.list_count);
    for (const std::string& file : files)
        if (!offer_resume(file)) return;
}

}  // namespace jobix
