// The door's start-up, in order: identity, the company entry check, the
// framework's start-up, purges, "Detecting Graphics.." and the probe, the
// start-up screen, the caller's record in the user file, the main menu.
#include "app/startup.h"

#include "app/app_state.h"
#include "app/services.h"
#include "app/user_file.h"
#include "display/boxit.h"
#include "display/bigtext.h"
#include "display/caller_region.h"
#include "display/cprint.h"
#include "display/screen.h"
#include "display/terminal_io.h"
#include "lintel/door_exit.h"
#include "lintel/door_start.h"
#include "lintel/input.h"
#include "lintel/session_failure.h"
#include "session/framework.h"
#include "session/program_end.h"
#include "session/session_record.h"

namespace jobix {

namespace {

constexpr char kSmallSquare = '\xFE';

// The start-up screen's rules and title lines; the panel below them.
constexpr size_t kRuleWidth = 77;
constexpr const char* kTitleLines[] = {
    "M A R L W I C K ' S   O N L I N E   I N T E R V I E W E R",
    "Practise the interview before the one that counts",
};
constexpr int16_t kPanelTop = 7, kPanelLeft = 10, kPanelBottom = 17, kPanelRight = 70;

void clear_screen() {
    int16_t black = 0;
    CLRSCR(black);
}

void say(const std::string& text, int16_t colour) {
    fw.msg_line = text;
    SAYLINE(colour);
}

// Centred under the rules by leading blanks, so that a caller without ANSI
// (who gets no cursor positions) sees it centred too.
std::string centred_on_rule(const std::string& text) {
    return std::string(text.size() < kRuleWidth ? (kRuleWidth - text.size()) / 2 : 0, ' ') + text;
}

// A line centred inside the panel, cut to its inside so that a long name
// never breaks the frame. Markers stay off: the caller's name and the BBS's
// name are shown as given.
void panel_line(int16_t row, const std::string& text, int16_t colour) {
    constexpr size_t inside = kPanelRight - kPanelLeft - 1;
    const std::string shown = text.substr(0, inside);
    const auto col = static_cast<int16_t>(kPanelLeft + 1 + (inside - shown.size()) / 2);
    CPRINT(shown, colour, 0, 0, 0, row, col, 0, 0, 0, 0);
}

}  // namespace

void show_start_up_screen() {
    clear_screen();
    say(std::string(kRuleWidth, '='), 8);
    for (const char* title : kTitleLines) say(centred_on_rule(title), 11);
    say(std::string(kRuleWidth, '='), 8);
    BOXIT(kPanelTop, kPanelLeft, kPanelBottom, kPanelRight, 1, 9, 0, 8, 0, 32, 0, "", 0, 0);
    panel_line(9, "Welcome, " + sess.UserFullName, 14);
    panel_line(11, "Take the personality test, then answer the", 10);
    panel_line(12, "questions that local businesses put on line.", 10);
    panel_line(13, "Read the interview tips and myths, write a resume.", 10);
    panel_line(15, sess.DoorName + "version " + sess.DoorVersion + " on " + sess.BbsName, 7);
    ENTERPAUSE();
}

void look_up_caller() {
    const UserLookup found = find_or_add_user(sess.UserFullName);
    if (found.added) clear_screen();
    app.user_recno = found.recno;
}

bool is_company_entry(const std::string& tail) {
    const size_t first = tail.find_first_not_of(' ');
    return first != std::string::npos && tail.compare(first, std::string::npos, "ADD") == 0;
}

void run_door(const std::vector<std::string>& args) {
    sess.DoorName = kDoorName;
    sess.DoorVersion = kDoorVersion;

    command_tail = make_command_tail(args);
    if (is_company_entry(command_tail)) {
        // The sysop's own mode: no drop file, no caller's line.
        company_entry();
        throw ProgramEnd{0};
    }

    local_clear();
    DOORSTART();
    try {
        run_session();
    } catch (const FileBusy& busy) {
        end_session_busy(busy);
    } catch (const RuntimeError& failure) {
        close_before_trap(failure);
        throw;
    }
}

void run_session() {
    close_config_file();
    PURGEINPUT(0);
    int16_t black = 0;
    CLRSCR(black);
    CPRINT(std::string(1, kSmallSquare), 8, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    fw.msg_line = "Detecting Graphics..";
    SAYLINE(3);
    DETECTGRAPHICS();
    if (sess.AnsiEnabled != 0) sess.ColorEnabled = -1;
    caller_region_begin();

    // From here every run-time error goes to the error trap (main() catches
    // it).
    show_start_up_screen();
    clear_screen();
    close_config_file();
    say("Checking our records...", 8);
    look_up_caller();
    main_menu();
    // The menu ends the visit itself; this only keeps the promise above.
    DOOREXIT("Y");
}

}  // namespace jobix
