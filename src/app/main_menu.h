// The main menu's key table and its loop, apart from the services, so that
// a test can drive the loop with services of its own.
#pragma once

#include <span>
#include <string_view>

namespace jobix {

struct MenuKey {
    std::string_view key;  // compared with the answer in upper case
    void (*run)();
};

// The door's keys: 1-6, I, H and Q.
std::span<const MenuKey> main_menu_keys();

// Shows the menu screen, reads one key and runs its entry, for ever; a key
// that matches nothing (a time-out's "-1" included) redraws the menu.
[[noreturn]] void run_menu(std::span<const MenuKey> keys);

// "H": the help screen page by page, then one more Enter pause.
void show_help();
// "Q": clears the screen and ends the door with the farewell.
[[noreturn]] void end_visit();

}  // namespace jobix
