// The node's 128-byte PCBOARD.SYS record, which both PCBoard drop-file types
// read at start-up and write back at session end.
#pragma once

#include <string>

#include "dropfile/pcboard_fields.h"

namespace jobix::pcb {

constexpr size_t kPcboardSysSize = 128;

// Reads record 1 of the PCBOARD.SYS at `path` (error 62 when the file is
// shorter), keeps it whole for the session and takes the fields that
// sess.DropFileType reads. With no caller on the node (an empty connect
// speed) the program ends at once, silently and without a write-back.
void read_pcboard_sys_record(const std::string& path);
// The kept record with the session's fields put in; nothing is written.
std::string updated_pcboard_sys();

}  // namespace jobix::pcb
