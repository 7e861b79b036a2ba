// PCBoard's drop files: PCBOARD.SYS with the caller's record in the USERS
// file (located through PCBOARD.DAT), and USERS.SYS beside PCBOARD.SYS.
#pragma once

#include <cstdint>
#include <string_view>

namespace jobix {

void read_pcboard_sys();   // DropFileType 1, from sess.DropFilePath
void write_pcboard_sys();  // PCBOARD.SYS and the caller's USERS record
void read_users_sys();     // DropFileType 2: USERS.SYS, PCBOARD.SYS beside it
void write_users_sys();    // USERS.SYS, PCBOARD.SYS and the USERS record

// PCBoard's day count: (year - 1900) x 36525 \ 100 + day + the days before
// the month in a year without a leap day (a month outside 1..12 adds none),
// kept to its low 16 bits.
uint16_t DAYNUMBER(int year, int month, int day);
// The same for a "yymmdd" date of the 1900s as the USERS file keeps it; a
// blank date gives 0.
uint16_t DAYNUMBER(std::string_view yymmdd);

}  // namespace jobix
