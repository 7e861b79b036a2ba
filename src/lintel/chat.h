// The sysop's chat (F10) and shell (F5), entered from inside GETINPUT. Both
// save the local screen, and on the way back repaint it and hand the
// interrupted answer line back through `typed`.
#pragma once

#include <cstdint>
#include <string>

namespace jobix {

extern int16_t chat_active;  // 1 while a chat runs: a second F10 does nothing

void SYSOP_CHAT(std::string& typed);
void SYSOP_SHELL(std::string& typed);

}  // namespace jobix
