// USERINFO.DAT: a 19-line drop file that always comes with a DOOR.SYS in the
// same directory; both are read, only USERINFO.DAT is written back.
#pragma once

namespace jobix {

void READUSERINFO();   // DropFileType 8; sess.DropFilePath ends in USERINFO.DAT
void WRITEUSERINFO();  // back to sess.DropFilePath

}  // namespace jobix
