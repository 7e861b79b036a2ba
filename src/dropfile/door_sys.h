// DOOR.SYS: the 52-line drop file that most BBS packages write.
#pragma once

namespace jobix {

void READDOORSYS();   // DropFileType 3, from sess.DropFilePath
void WRITEDOORSYS();  // back to sess.DropFilePath

}  // namespace jobix
