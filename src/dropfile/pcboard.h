// PCBoard's drop files: PCBOARD.SYS with the caller's record in the USERS
// file (located through PCBOARD.DAT), and USERS.SYS beside PCBOARD.SYS.
#pragma once

#include <cstdint>
#include <string_view>

namespace jobix {

void read_pcboard_sys();
void write_pcboard_sys();
void read_users_sys();
void write_users_sys();

// Days since 1 January 1900 of a "mm-dd-yy" date; 0 for blanks.
int32_t DAYNUMBER(std::string_view date);

}  // namespace jobix
