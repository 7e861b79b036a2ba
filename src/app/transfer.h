// Sending one file to the caller with an external transfer protocol: the
// sysop's batch files xdown.bat, ydown.bat and zdown.bat, each run by /bin/sh
// with the port number and the file name as two separate arguments.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace jobix {

// Offers X-, Y- and Zmodem and sends the file named by app.search_pattern
// (trailing blanks cut); returns after the transfer, the abort or a wrong key.
void TRANSFER();

// The words a protocol's batch file is started with: "/bin/sh", its path in
// the door's folder, the port number, the file name. Empty for a key that
// names no protocol ("X", "Y" or "Z", any case).
std::vector<std::string> transfer_command(std::string_view key, int16_t port, std::string_view file);

// The same words for a batch file whose text has CR LF line ends: the shell
// gets the text without the CRs ("-c" and the text after "/bin/sh"), and
// the other words stay as they were. Unchanged for a text without CRs.
std::vector<std::string> with_dos_line_ends_tolerated(std::vector<std::string> argv, std::string_view script);

}  // namespace jobix
