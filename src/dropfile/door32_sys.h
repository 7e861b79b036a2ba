// DOOR32.SYS: the eleven-line drop file that socket and standard-I/O hosts
// write (comm type, the inherited handle, the caller's names, level, time
// and emulation). Read only; hosts never read it back.
#pragma once

#include <string>

namespace jobix {

void READDOOR32();  // DropFileType 11, from sess.DropFilePath

// The line a DOOR32.SYS comm type and handle describe, as make_line reads it:
// "fd:N,telnet" for a telnet socket (2), "/dev/fd/N" for a serial device (1);
// empty for a local session (0 and unknown types). A handle that is not a
// plain number gives a description the line layer refuses with its reason.
std::string door32_line(int comm_type, const std::string& handle);

// Text in UTF-8 turned into code page 437, the door's own character set;
// characters without a CP437 form become "?". Text that is not valid UTF-8
// is taken to be CP437 already and returned unchanged.
std::string cp437_from_utf8_text(const std::string& text);

}  // namespace jobix
