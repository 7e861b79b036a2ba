// GTUSER.BBS: one line of words found by the positions of its blanks, read
// into the session at start-up. The file is never written back.
#include "dropfile/gtuser_bbs.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "dropfile/line_file.h"
#include "platform/clock.h"
#include "platform/platform.h"

namespace jobix {

namespace {

constexpr int16_t kType = 9;
constexpr int16_t kStep = 45;

// The letter at the start of the line is the security level: z..a 1..26,
// Z..A 27..52, 9..0 53..62, anything else 63.
int32_t security_from(char c) {
    if (c >= 'a' && c <= 'z') return 123 - c;
    if (c >= 'A' && c <= 'Z') return 117 - c;
    if (c >= '0' && c <= '9') return 110 - c;
    return 63;
}

// Positions are 0-based here; a blank that is not there sits just past the
// end of the line, so the words after it come out empty.
size_t blank_from(const std::string& line, size_t from) {
    return from >= line.size() ? line.size() : std::min(line.find(' ', from), line.size());
}

std::string word(const std::string& line, size_t blank, size_t next) {
    if (next <= blank + 1 || blank >= line.size()) return {};
    return trim(line.substr(blank + 1, next - blank - 1));
}

}  // namespace

void apply_gtuser_line(const std::string& line, int16_t now_minutes) {
    // b[1]..b[9]: b1..b6 each after the one before, b7 from the second
    // character after b6, b8 and b9 each after the one before.
    std::array<size_t, 10> b{};
    b[1] = blank_from(line, 0);
    for (int i = 2; i <= 9; ++i) b[i] = blank_from(line, b[i - 1] + (i == 7 ? 2 : 1));

    sess.SecurityLevel = line.empty() ? 63 : security_from(line[0]);

    sess.UserFirstName = word(line, b[1], b[2]);
    sess.UserLastName = word(line, b[2], b[3]);
    std::replace(sess.UserLastName.begin(), sess.UserLastName.end(), ';', ' ');
    sess.UserFullName = sess.UserFirstName + " " + sess.UserLastName;

    std::string speeds = word(line, b[4], b[5]);
    if (auto comma = speeds.find(','); comma != std::string::npos) {
        sess.DteBaud = speeds.substr(0, comma);
        sess.ConnectBaud = speeds.substr(comma + 1);
    } else {
        sess.ConnectBaud = speeds;
    }
    if (speeds.find("LOCAL") != std::string::npos) {
        sess.ConnectBaud = "LOCAL";
        sess.LocalMode = 1;
    }

    if (word(line, b[5], b[6]) == "ANSI") sess.ColorEnabled = -1;
    sess.LastCallDate = word(line, b[6], b[7]);

    sess.LogonTime = line.substr(line.size() > 5 ? line.size() - 5 : 0);
    logon_from_text();

    // A caller who logged on before midnight has used the minutes up to it
    // as well; without the day added the used time would come out negative
    // and be given to the caller as a day's extra time.
    int32_t used = now_minutes - sess.LogonMinutes;
    if (used < 0) used += 1440;
    int32_t t1 = leading_number(word(line, b[7], b[8]));
    int32_t t2 = leading_number(word(line, b[8], b[9]));
    // Wide enough for any field and any logon time ("99:99" is in the
    // future: used comes out negative), clamped only at the end.
    const int64_t left = int64_t{std::min(t1, t2)} - used;
    sess.TimeLeft = fit<int16_t>(static_cast<int32_t>(std::clamp<int64_t>(left, INT16_MIN, INT16_MAX)));
    sess.LocalDisplay = -1;
}

void READGTUSER() {
    sess.DropFileType = kType;
    CHECKDROPFILE(sess.DropFilePath, kStep);
    std::vector<std::string> lines = READLINES(sess.DropFilePath, 1, true, kStep);
    apply_gtuser_line(lines[0], CLOCKMINUTES(time_text(platform().clock().now())));
}

}  // namespace jobix
