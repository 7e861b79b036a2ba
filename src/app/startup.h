// The interview door's start-up: its identity, the company entry mode, the
// framework's start-up, the graphics probe, the start-up screen and the
// caller's record, then the main menu.
#pragma once

#include <string>
#include <vector>

namespace jobix {

inline constexpr const char* kDoorName = "Marlwick's Online Interviewer ";
inline constexpr const char* kDoorVersion = "1.0";

// The sysop's company entry mode: the tail, leading blanks skipped, is
// exactly "ADD" (the tail is upper case already).
bool is_company_entry(const std::string& tail);

// The start-up screen: the door's title between two rules, the panel with
// a welcome, and the Enter pause.
void show_start_up_screen();
// Finds or adds the caller's record in the user file: app.user_recno.
void look_up_caller();

// Runs the door for the program's arguments. Never returns: every end
// throws ProgramEnd, and run-time failures leave as RuntimeError for the
// error trap in main().
// Once DOORSTART has read the drop file, a shared file that stays locked
// ends the session the normal way, and any other run-time failure tells the
// caller and writes the drop file back before it leaves for the trap.
[[noreturn]] void run_door(const std::vector<std::string>& args);
// The session after DOORSTART: the probe, the start-up screen, the caller's
// record and the main menu.
[[noreturn]] void run_session();

}  // namespace jobix
