// The caller's 400-byte record in PCBoard's USERS file, shared by every node
// of the BBS, and PCBOARD.DAT, the configuration that says where that file is.
#pragma once

#include <cstdint>
#include <string>

#include "dropfile/pcboard_fields.h"

namespace jobix::pcb {

constexpr size_t kUsersRecordSize = 400;

// PCBOARD.DAT: the "PCBDAT" environment variable when it is set, else beside
// the drop file (PCBOARD.SYS with "DAT" for "SYS"; USERS.SYS gives way to
// PCBOARD.DAT).
std::string pcbdat_path();
// Reads PCBOARD.DAT through line 119 into sess.UsersFilePath (line 29).
void READPCBDAT();

// Reads record sess.UserRecordNumber of the USERS file, keeps it whole for
// the session, and takes the fields that sess.DropFileType reads from it.
void read_users_record();
// The kept record with the session's fields put in; nothing is written.
// A SecurityLevel or PageLength that is no byte throws error 5.
std::string updated_users_record();
// Opens the USERS file for writing `bytes` back as the caller's record.
StagedRecord stage_users_record(std::string bytes);

}  // namespace jobix::pcb
