// SFDOORS.DAT: Spitfire's 32- or 33-line drop file.
#pragma once

namespace jobix {

void READSFDOORS();   // DropFileType 7, from sess.DropFilePath
void WRITESFDOORS();  // back to sess.DropFilePath

}  // namespace jobix
