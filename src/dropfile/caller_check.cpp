// Refusing a drop file that names no caller or gives no time: better no
// session than one for a nameless caller with a skeleton written back.
#include "dropfile/caller_check.h"

#include <cctype>

#include "platform/dosfile.h"
#include "platform/platform.h"
#include "session/conversions.h"
#include "session/program_end.h"
#include "session/session_record.h"

namespace jobix {

namespace {

constexpr double kRefusalPause = 4.0;

// Blanks, an optional sign, then at least one digit.
bool is_number(const std::string& text) {
    const std::string t = trim(text);
    size_t i = !t.empty() && (t[0] == '-' || t[0] == '+') ? 1 : 0;
    return i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]));
}

}  // namespace

void REFUSEDROPFILE(const std::string& why) {
    Platform& p = platform();
    Console& local = p.console();
    // Straight to the local screen, as for a drop file that cannot be read.
    local.write("\x1b[0m\x1b[2J");
    local.beep();
    local.write("\x1b[19;20H\x1b[0;1;31;40mError reading System File!!\x1b[0m");
    const std::string failure = "cannot use " + dos_resolve(sess.DropFilePath) + ": " + why;
    local.write("\x1b[21;1H\x1b[0;37;40m" + failure.substr(0, 79) + "\x1b[0m");
    local.present();
    const double deadline = p.clock().monotonic() + kRefusalPause;
    while (p.clock().monotonic() < deadline) {
        if (!local.read_key().empty()) break;
        p.wait(nullptr, deadline);
    }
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
