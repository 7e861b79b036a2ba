// The sysop's status line and help bar on rows 24 and 25 of the local
// screen. Each is built as a list of placements (row, column, text, colour)
// and written straight into the screen's cells; the caller never sees them.
#include "display/status_line.h"

#include <cstdint>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/platform.h"
#include "session/framework.h"
#include "session/session_ops.h"
#include "session/session_record.h"

namespace jobix {

namespace {

// PC attribute bytes: background x 16 + foreground, bit 7 for blink.
constexpr uint8_t kBar = 0x70;        // black on light grey
constexpr uint8_t kNode = 0x4E;       // yellow on red
constexpr uint8_t kBlinkFlag = 0xF0;  // blinking black on light grey
constexpr uint8_t kSessionText = 0x0F;

constexpr int kStatusRow = 24;
constexpr int kKeysRow = 25;

struct Placement {
    int row;
    int col;
    std::string text;
    uint8_t attr = kBar;
};

bool under_pcboard() { return sess.DropFileType == 1 || sess.DropFileType == 2; }

// A number right-aligned in a field of `width` (the "###" pictures); a wider
// number is written whole rather than cut.
std::string picture(int32_t value, size_t width) {
    std::string digits = std::to_string(value);
    return digits.size() >= width ? digits : std::string(width - digits.size(), ' ') + digits;
}

// Minute counters end in column 73: three digits from 71, four from 70.
Placement minutes_at(int row, int16_t value) {
    return value > 999 ? Placement{row, 70, picture(value, 4)} : Placement{row, 71, picture(value, 3)};
}

// "##,###", "#,###", "###" and "##" by size; a single digit is printed as a
// plain number, with its sign blank in front and a blank behind.
std::string times_on_text(int16_t n) {
    if (n <= 9) return (n < 0 ? "-" + std::to_string(-int32_t{n}) : " " + std::to_string(n)) + " ";
    std::string digits = std::to_string(n);
    if (digits.size() > 3) digits.insert(digits.size() - 3, ",");
    return digits;
}

std::string node_text() {
    return std::to_string(sess.NodeNumber) + (sess.NodeNumber < 10 ? " " : "");
}

std::string clock_hhmm() { return time_text(platform().clock().now()).substr(0, 5); }

std::vector<Placement> status_line() {
    std::string node = node_text();
    int name_col = 1 + static_cast<int>(node.size());
    std::string name = "(" + sess.ConnectBaud + (sess.LocalMode == 0 && sess.ErrorCorrected != 0 ? "E" : "") +
                       ") " + sess.UserFullName;
    // Where the local cursor stands once the name is written.
    int cursor = name_col + static_cast<int>(name.size());
    std::string door = sess.DoorName + sess.DoorVersion;
    int centred = (79 - static_cast<int>(door.size())) / 2;
    int door_col = cursor > centred ? cursor + 2 : centred;

    std::vector<Placement> p{
        {kStatusRow, name_col, name},
        {kStatusRow, door_col, door},
        minutes_at(kStatusRow, sess.MinutesUsed),
    };
    if (under_pcboard()) p.push_back({kStatusRow, 74, sess.SysopNextFlag, kBlinkFlag});
    p.push_back({kStatusRow, 75, sess.LogonTime});

    p.push_back({kKeysRow, 1, sess.AnsiEnabled == -1 ? "G" : "A"});
    p.push_back({kKeysRow, 3, "(" + sess.LastCallDate + ")  "});
    p.push_back({kKeysRow, 15, "Sec(0)=" + std::to_string(sess.SecurityLevel)});
    p.push_back({kKeysRow, 27,
                 "Times On=" + times_on_text(sess.TimesOn) + "  Up:Dn=" + std::to_string(sess.Uploads) + ":" +
                     std::to_string(sess.Downloads)});
    p.push_back({kKeysRow, 60, "HOME=Help"});
    p.push_back(minutes_at(kKeysRow, sess.TimeRemaining));
    p.push_back({kKeysRow, 75, clock_hhmm()});
    return p;
}

struct HelpLabels {
    const char* lead;
    const char* time_up;
    const char* time_down;
    const char* level_up;
    const char* level_down;
};

// Under PCBoard the sysop also has ALT-N and ALT-X, so the labels are short.
constexpr HelpLabels kPcboardLabels{"ALT-N = NEXT   ALT-X = DOS    ", " = Time+   ", " = Time-   ", " = Level+   ",
                                    " = Level-"};
constexpr HelpLabels kPlainLabels{" ", " = Add Time     ", " = Subtract Time     ", " = Add Level     ",
                                  " = Subtract Level "};

std::string yes_no(int16_t flag) { return flag == -1 ? "Y" : "N"; }

std::vector<Placement> help_bar() {
    const HelpLabels& l = under_pcboard() ? kPcboardLabels : kPlainLabels;
    // Codes 24 to 27 are the PC's up, down, right and left arrows.
    std::string keys = std::string(l.lead) + '\x18' + l.time_up + '\x19' + l.time_down + '\x1a' + l.level_up +
                       '\x1b' + l.level_down;
    return {
        {kStatusRow, 1 + static_cast<int>(node_text().size()), keys},
        // Single blanks make room for the way out of a chat.
        {kKeysRow, 1, " F3=Print[ ] F4=Page[ ] F5=Shell F7=Alarm[ ] F8=Dump F9=Display F10=Chat,Esc=End"},
        {kKeysRow, 11, yes_no(sess.PrinterOn)},
        {kKeysRow, 22, yes_no(sess.PageBell)},
        {kKeysRow, 43, yes_no(sess.CallerAlarm)},
    };
}

// The frame both share (blank bars, the node number), then the placements,
// and the session's scrolling region, colour and cursor put back.
void draw(const std::vector<Placement>& placements) {
    Console& console = platform().console();
    VirtualScreen& screen = console.screen();
    screen.set_cursor_visible(false);
    screen.set_region(1, VirtualScreen::kRows);
    const std::string blanks(VirtualScreen::kCols, ' ');
    screen.put(kStatusRow, 1, blanks, kBar);
    screen.put(kKeysRow, 1, blanks, kBar);
    screen.put(kStatusRow, 1, node_text(), kNode);
    for (const Placement& p : placements)
        if (p.col >= 1 && p.col <= VirtualScreen::kCols && !p.text.empty()) screen.put(p.row, p.col, p.text, p.attr);
    screen.set_region(1, 23);
    screen.set_attr(kSessionText);
    screen.set_cursor(fw.cur_row, fw.cur_col);
    screen.set_cursor_visible(true);
    console.present();
}

}  // namespace

void STATLINE() {
    TIMEBUDGET();
    if (sess.LocalDisplay != -1) return;
    draw(status_line());
    fw.help_bar_shown = 0;
}

void STATBAR() {
    if (fw.help_bar_shown == 0) {
        fw.help_bar_shown = 1;
        if (sess.LocalDisplay == -1) draw(help_bar());
    } else {
        fw.help_bar_shown = 0;
        if (sess.LocalDisplay == -1) STATLINE();
    }
}

void FINISHSESSION() {
    finish_session_record();
    STATLINE();
}

}  // namespace jobix
