// The sysop key table and its actions. Each action changes one session field
// (or runs one routine) and shows the result on the sysop's rows.
#include "lintel/sysop_keys.h"

#include <string>

#include "display/cprint.h"
#include "display/screen.h"
#include "display/status_line.h"
#include "lintel/chat.h"
#include "lintel/door_exit.h"
#include "platform/platform.h"
#include "session/framework.h"
#include "session/session_record.h"

namespace jobix {

namespace {

constexpr int16_t kTimeStep = 5;  // minutes per Up or Down
constexpr uint8_t kBarAttr = 0x70;
constexpr uint8_t kPlainAttr = 0x07;

using After = AfterSysopKey;

After adjust_time(int16_t minutes) {
    sess.SysopTimeAdjust = static_cast<int16_t>(sess.SysopTimeAdjust + minutes);
    STATLINE();
    return After::Continue;
}

// The caller learns why the session ends before the goodbye.
[[noreturn]] void end_by_sysop() {
    fw.end_how = "sysop drop";
    NEWLINES(2);
    CPRINT("The sysop has ended your session.", 12, 0, 0, 0, 0, 0, 1, 0, 0, 0);
    DOOREXIT("Y");
}

After adjust_level(int32_t step) {
    sess.SecurityLevel += step;
    STATLINE();
    return After::Continue;
}

// F3, F4, F7: -1 becomes 0, anything else -1; the help bar then shows the
// new setting.
After toggle(int16_t& flag) {
    flag = flag == -1 ? int16_t{0} : int16_t{-1};
    fw.help_bar_shown = 0;
    STATBAR();
    return After::Continue;
}

// Alt-X and Alt-N: PCBoard's sysop flag, one letter or a blank.
After toggle_next_flag(const char* letter) {
    if (sess.DropFileType != 1 && sess.DropFileType != 2) return After::Continue;
    sess.SysopNextFlag = sess.SysopNextFlag == letter ? " " : letter;
    if (sess.LocalDisplay == -1) STATLINE();
    return After::Continue;
}

const SysopKey kSysopKeys[] = {
    {kKeyUp, "Up: the caller gains 5 minutes", [](std::string&) { return adjust_time(-kTimeStep); }},
    {kKeyDown, "Down: the caller loses 5 minutes", [](std::string&) { return adjust_time(kTimeStep); }},
    {kKeyLeft, "Left: security level - 1", [](std::string&) { return adjust_level(-1); }},
    {kKeyRight, "Right: security level + 1", [](std::string&) { return adjust_level(1); }},
    {kKeyHome, "Home: help bar or status line",
     [](std::string&) {
         STATBAR();
         return After::Continue;
     }},
    {kKeyF3, "F3: printer", [](std::string&) { return toggle(sess.PrinterOn); }},
    {kKeyF4, "F4: page bell", [](std::string&) { return toggle(sess.PageBell); }},
    {kKeyF5, "F5: shell",
     [](std::string& line) {
         SYSOP_SHELL(line);
         return After::Continue;
     }},
    {kKeyF7, "F7: caller alarm", [](std::string&) { return toggle(sess.CallerAlarm); }},
    {kKeyF8, "F8: throw the caller out", [](std::string&) -> After { end_by_sysop(); }},
    {kKeyF9, "F9: local display",
     [](std::string&) {
         LOCALDISPLAYSWITCH();
         return After::Continue;
     }},
    {kKeyF10, "F10: chat",
     [](std::string& line) {
         if (chat_active != 1) SYSOP_CHAT(line);
         return After::Continue;
     }},
    {kKeyEsc, "Esc: end the chat",
     [](std::string&) {
         if (chat_active != 1) return After::Continue;
         fw.last_answer = fw.ESC;
         return After::Return;
     }},
    {kKeyAltX, "Alt-X: PCBoard's X flag", [](std::string&) { return toggle_next_flag("X"); }},
    {kKeyAltN, "Alt-N: PCBoard's sysop next flag", [](std::string&) { return toggle_next_flag("N"); }},
};

}  // namespace

const SysopKey* find_sysop_key(int16_t code) {
    for (const SysopKey& k : kSysopKeys)
        if (k.code == code) return &k;
    return nullptr;
}

AfterSysopKey SYSOPKEY(int16_t code, std::string& answer_line) {
    const SysopKey* k = find_sysop_key(code);
    return k ? k->action(answer_line) : After::Continue;
}

void LOCALDISPLAYSWITCH() {
    Console& console = platform().console();
    VirtualScreen& screen = console.screen();
    screen.set_region(1, VirtualScreen::kRows);
    if (sess.LocalDisplay == 0) {
        sess.LocalDisplay = -1;
        const std::string blanks(VirtualScreen::kCols, ' ');
        screen.put(24, 1, blanks, kBarAttr);
        screen.put(25, 1, blanks, kBarAttr);
        screen.set_attr(kPlainAttr);
        screen.set_region(1, 23);
        screen.set_cursor(1, 1);
        screen.set_cursor_visible(true);
        // The whole screen, at once: whatever the terminal showed while the
        // display was off is gone.
        console.repaint();
        STATLINE();
        return;
    }
    sess.LocalDisplay = 0;
    screen.set_attr(kPlainAttr);
    screen.set_cursor_visible(false);
    // Cleared as the console driver clears (which also homes the cursor),
    // straight to the console: the display is already off for the session.
    console.write("\x1b[0;37;40m\x1b[2J");
}

}  // namespace jobix
