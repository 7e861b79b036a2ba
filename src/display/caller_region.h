// The caller's scrolling region: an ANSI caller's terminal scrolls rows 1 to
// 23 only, as the local screen's session region does, whatever its height
// (24, 25 or more rows), so that line ends at the foot move both alike.
#pragma once

#include <string>

namespace jobix {

// Sets rows 1 to 23 as the ANSI caller's scrolling region (nothing for a
// local session or a caller without ANSI) and puts the caller's cursor back
// at the cursor model's position.
void caller_region_begin();

// Gives the caller's terminal its whole screen back, the cursor staying at
// the model's position; nothing when no region was set or the caller has
// gone. Safe to call more than once.
void caller_region_end();

// The bytes that set (top 1, bottom 23) or reset (0) the region and then
// place the cursor at (row, col).
std::string caller_region_bytes(int bottom, int row, int col);

}  // namespace jobix
