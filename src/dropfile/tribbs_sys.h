// TRIBBS.SYS: TriBBS's 18-line drop file, whose lines keep their blanks.
#pragma once

namespace jobix {

void READTRIBBS();   // DropFileType 10, from sess.DropFilePath
void WRITETRIBBS();  // back to sess.DropFilePath

}  // namespace jobix
