// Refusing a drop file that names no caller or gives no time: better no
// session than one for a nameless caller with a skeleton written back.
#include "dropfile/caller_check.h"

#include <cctype>

#include "display/bigtext.h"
#include "platform/dosfile.h"
#include "platform/platform.h"
#include "session/conversions.h"
#include "session/program_end.h"
#include "session/session_record.h"

namespace jobix {

namespace {

constexpr double kErrorScreenPause = 4.0;

// Blanks, an optional sign, then at least one digit.
bool is_number(const std::string& text) {
    const std::string t = trim(text);
    size_t i = !t.empty() && (t[0] == '-' || t[0] == '+') ? 1 : 0;
    return i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]));
}

}  // namespace

void drop_file_error_screen(const std::string& reason) {
    Console& local = platform().console();
    // Straight to the local screen: the sysop must see this whatever the
    // display switch says, and no caller's line is open yet.
    local.write("\x1b[0m\x1b[2J");
    local.beep();
    local.write("\x1b[19;20H\x1b[0;1;31;40mError reading System File!!\x1b[0m");
    if (!reason.empty()) local.write("\x1b[21;1H\x1b[0;37;40m" + reason.substr(0, 79) + "\x1b[0m");
    local.present();
    pause_or_local_key(kErrorScreenPause);
}

void REFUSEDROPFILE(const std::string& why) {
    const std::string failure = "cannot use " + dos_resolve(sess.DropFilePath) + ": " + why;
    drop_file_error_screen(failure);
    throw ProgramEnd{1, failure};
}

void check_caller_described() {
    if (trim(sess.UserFullName).empty()) REFUSEDROPFILE("it names no caller");
}

int32_t time_left_from(const std::string& text) {
    if (!is_number(text)) REFUSEDROPFILE("the time left (\"" + text.substr(0, 20) + "\") is not a number");
    return leading_number(text);
}

}  // namespace jobix
