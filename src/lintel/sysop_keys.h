// The sysop's keys on the local keyboard while a prompt waits: one table of
// key codes and their actions (time and level, the status line and help bar,
// the switches, shell, chat, the local display, throwing the caller out).
#pragma once

#include <cstdint>
#include <string>

namespace jobix {

// Key codes as KEYCODE makes them: an extended key's scan code x 256.
enum SysopKeyCode : int16_t {
    kKeyEsc = 27,
    kKeyAltX = 0x2D00,
    kKeyAltN = 0x3100,
    kKeyF3 = 0x3D00,
    kKeyF4 = 0x3E00,
    kKeyF5 = 0x3F00,
    kKeyF7 = 0x4100,
    kKeyF8 = 0x4200,
    kKeyF9 = 0x4300,
    kKeyF10 = 0x4400,
    kKeyHome = 0x4700,
    kKeyUp = 0x4800,
    kKeyLeft = 0x4B00,
    kKeyRight = 0x4D00,
    kKeyDown = 0x5000,
};

// What the prompt does after a sysop key.
enum class AfterSysopKey { Continue, Return };

struct SysopKey {
    int16_t code;
    const char* name;
    // `answer_line` is the prompt's line typed so far: the shell and the
    // chat hand it back as it was.
    AfterSysopKey (*action)(std::string& answer_line);
};

// The entry for a key code; nullptr for a key without a sysop action.
const SysopKey* find_sysop_key(int16_t code);

// Runs the action of `code`, if it has one.
AfterSysopKey SYSOPKEY(int16_t code, std::string& answer_line);

// F9: the local display off (the local screen cleared and left alone) or on
// again (the status line back, the session's text not redrawn).
void LOCALDISPLAYSWITCH();

}  // namespace jobix
