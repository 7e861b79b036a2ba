// USERINFO.DAT: read after the DOOR.SYS beside it, whose values it overrides
// where both give one; written back alone.
#include "dropfile/userinfo_dat.h"

#include "dropfile/door_sys.h"
#include "dropfile/line_file.h"

namespace jobix {

namespace {

using S = SessionRecord;

// When the DOOR.SYS port line already made the session local there is no
// port to run a remote session on, whatever speed this line names; the line
// then goes back as it came.
bool speed_line_kept = false;
std::string kept_speed_line;

void read_speed(const std::string& text) {
    speed_line_kept = sess.LocalMode == 1 && sess.ComPort == 0;
    if (speed_line_kept) {
        kept_speed_line = text;
        return;
    }
    sess.ConnectBaud = text;
}

std::optional<std::string> write_speed() {
    return speed_line_kept ? kept_speed_line : sess.ConnectBaud;
}

void read_logon_stamp(const std::string& text) {
    sess.LogonStamp = text;
    sess.LogonTime = trim(text.substr(0, 5));
    logon_from_text();
}

constexpr LineRow kRows[] = {
    {1, get_text<&S::UserFullName>, put_text<&S::UserFullName>},
    {2, read_speed, write_speed},
    {3, get_text<&S::CallInfoLine27>, put_text<&S::CallInfoLine27>},
    {4, get_text<&S::AnsiInNgText>, put_text<&S::AnsiInNgText>},
    {5, get_yes_one<&S::ErrorCorrected>, put_yes_one<&S::ErrorCorrected>},
    {6, read_logon_stamp, put_text<&S::LogonStamp>},
    {7, get_text<&S::CallInfoLine10>, put_text<&S::CallInfoLine10>},
    {8, get_time_left<&S::TimeLeft>, put_number<&S::TimeRemaining>},
    {9, get_text<&S::UserInfoLine9>, put_text<&S::UserInfoLine9>},
    {10, get_number<&S::LastConference>, put_number<&S::LastConference>},
    {11, get_number<&S::UserInfoLine11>, put_number<&S::UserInfoLine11>},
    {12, get_text<&S::UserInfoLine12>, put_text<&S::UserInfoLine12>},
    {13, get_number<&S::UserInfoLine13>, put_number<&S::UserInfoLine13>},
    {14, get_text<&S::CallInfoLine36>, put_text<&S::CallInfoLine36>},
    {15, get_text<&S::UserAlias>, put_text<&S::UserAlias>},
    {16, get_text<&S::LogoffFlagText>, put_text<&S::LogoffFlagText>},
    {17, get_number<&S::UserInfoLine17>, put_number<&S::UserInfoLine17>},
    {18, get_number<&S::UserInfoLine18>, put_number<&S::UserInfoLine18>},
    {19, get_text<&S::LastNewFilesDate>, put_text<&S::LastNewFilesDate>},
};

constexpr LineFormat kUserInfo{8, 75, true, kRows};

// The DOOR.SYS path replaces the last 12 characters (USERINFO.DAT).
std::string door_sys_beside(const std::string& path) {
    return path.substr(0, path.size() >= 12 ? path.size() - 12 : 0) + "DOOR.SYS";
}

}  // namespace

void READUSERINFO() {
    const std::string path = sess.DropFilePath;
    sess.DropFilePath = door_sys_beside(path);
    try {
        READDOORSYS();
    } catch (...) {
        sess.DropFilePath = path;
        throw;
    }
    sess.DropFilePath = path;
    read_line_file(kUserInfo);
}

void WRITEUSERINFO() { write_line_file(kUserInfo); }

}  // namespace jobix
