// The services of the interview door, each entered from the main menu (the
// company entry from the command line) and returning to it.
#pragma once

namespace jobix {

void main_menu();         // never returns: "Q" ends the visit
void show_tips();         // "3"
void show_myths();        // "4"
void personality_test();  // "6"
void browse_interviews(); // "5"
void business_menu();     // "I"
void write_resume();      // "1"
void browse_resumes();    // "2"
void company_entry();     // "ADD" on the command line; ends the program

}  // namespace jobix
