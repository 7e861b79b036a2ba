// CALLINFO.BBS: Wildcat's 36-line drop file.
#pragma once

namespace jobix {

void READCALLINFO();   // DropFileType 4, from sess.DropFilePath
void WRITECALLINFO();  // back to sess.DropFilePath

}  // namespace jobix
