// The interview application's shared working variables (one caller per
// process), beside the framework's fw and the session record sess.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace jobix {

struct AppState {
    int16_t answer_len = 1;                 // maximum length of the next GETANSWER
    int16_t user_recno = 0;                 // the caller's record number in jobix.dat
    std::string search_pattern;             // wildcard for LISTFILES; overwritten with the first match
    std::array<std::string, 101> name_list; // LISTFILES fills entries from 1; resumes reuse it
    int16_t list_count = 0;
    int16_t list_index = 0;
    int16_t wrong_passwords = 0;            // at the business menu, this visit
};

extern AppState app;

}  // namespace jobix
