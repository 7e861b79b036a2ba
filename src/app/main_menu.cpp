// The main menu: the sysop's menu screen, one key, a service; every service
// comes back here and the menu is drawn again. Help and the end of a visit.
#include "app/main_menu.h"

#include <cstdint>
#include <string>

#include "app/app_routines.h"
#include "app/app_state.h"
#include "app/services.h"
#include "display/screen.h"
#include "lintel/door_exit.h"
#include "lintel/input.h"
#include "lintel/show_file.h"
#include "session/conversions.h"
#include "session/framework.h"
#include "session/session_record.h"

namespace jobix {

namespace {

constexpr MenuKey kMainMenuKeys[] = {
    {"1", write_resume},      {"2", browse_resumes}, {"3", show_tips},
    {"4", show_myths},        {"5", browse_interviews}, {"6", personality_test},
    {"I", business_menu},     {"H", show_help},      {"Q", end_visit},
};

// The screen file for the caller's terminal: "base.ans" with ANSI, else "base.asc".
std::string screen_file(const char* base) {
    return std::string(base) + (sess.AnsiEnabled != 0 ? ".ans" : ".asc");
}

void clear_screen() {
    int16_t background = 0;
    CLRSCR(background);
}

}  // namespace

std::span<const MenuKey> main_menu_keys() { return kMainMenuKeys; }

void run_menu(std::span<const MenuKey> keys) {
    for (;;) {
        fw.activity = "main menu";
        clear_screen();
        // The screen carries the prompt; the caller may cut it short.
        std::string menu = screen_file("imain");
        SHOWRAW(menu, 0, 0);
        app.answer_len = 1;
        GETANSWER();
        const std::string answer = to_upper(fw.last_answer);
        for (const MenuKey& k : keys) {
            if (answer == k.key) {
                k.run();
                break;
            }
        }
    }
}

void main_menu() { run_menu(main_menu_keys()); }

void show_help() {
    fw.activity = "help";
    clear_screen();
    std::string help = screen_file("ihelp");
    SHOWPAGED(help, 1, 1);
    ENTERPAUSE();
}

void end_visit() {
    clear_screen();
    fw.end_how = "quit";
    DOOREXIT("Y");
}

}  // namespace jobix
