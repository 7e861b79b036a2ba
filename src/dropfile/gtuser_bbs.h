// GTUSER.BBS: GT Power's one-line drop file, read only; port and node come
// from the configuration file instead.
#pragma once

#include <string>

namespace jobix {

void READGTUSER();  // DropFileType 9, from sess.DropFilePath

// The session fields from the (trimmed) line, with the clock's minutes since
// midnight for the time left.
void apply_gtuser_line(const std::string& line, int16_t now_minutes);

}  // namespace jobix
