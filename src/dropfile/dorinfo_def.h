// DORINFOx.DEF: the 13-line drop file of the DORINFO family; the digit in
// the file name is the node.
#pragma once

namespace jobix {

void READDORINFO();   // DropFileType 6, from sess.DropFilePath
void WRITEDORINFO();  // back to sess.DropFilePath

}  // namespace jobix
