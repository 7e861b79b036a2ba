// DOOR.SYS: read into the session at start-up and written back at the end,
// one table row per line.
#include "dropfile/door_sys.h"

#include "dropfile/line_file.h"

namespace jobix {

namespace {

using S = SessionRecord;

void read_port(const std::string& text) {
    sess.ComPortName = to_upper(text) == "LOCAL" ? "COM0:" : text;
}

// The port is judged only once the speed is in, so that a local port can
// still override the speed line with "LOCAL".
void read_speed(const std::string& text) {
    sess.DoorSysBaud = text;
    sess.ConnectBaud = text;
    port_from_line();
}

// mm/dd/yy becomes mm-dd-yy. An empty line stays empty rather than turning
// into "--" and being written back so.
void read_last_call(const std::string& text) {
    if (text.empty()) return;
    std::string tail = text.size() >= 2 ? text.substr(text.size() - 2) : text;
    sess.LastCallDate = text.substr(0, 2) + "-" + text.substr(std::min<size_t>(3, text.size()), 2) + "-" + tail;
}

void read_graphics(const std::string& text) {
    sess.GraphicsMode = to_upper(text);
    sess.ColorEnabled = sess.GraphicsMode == "GR" || sess.GraphicsMode == "RIP" ? -1 : 0;
}

// Seconds left go back from the same minutes as line 19: the BBS may trust
// either line, so the two must agree.
std::optional<std::string> write_seconds_left() {
    return std::to_string(static_cast<int32_t>(sess.TimeRemaining) * 60);
}

void read_logon(const std::string& text) {
    sess.LogonTime = text;
    logon_from_text();
}

constexpr LineRow kRows[] = {
    {1, read_port, put_text<&S::ComPortName>},
    {2, read_speed, put_text<&S::DoorSysBaud>},
    {3, get_number<&S::ParityBits>, put_number<&S::ParityBits>},
    {4, get_number<&S::NodeNumber>, put_number<&S::NodeNumber>},
    {5, get_text<&S::DteBaud>, put_text<&S::DteBaud>},
    {6, get_yes_no<&S::LocalDisplay>, put_yes_no<&S::LocalDisplay>},
    {7, get_yes_no<&S::PrinterOn>, put_yes_no<&S::PrinterOn>},
    {8, get_yes_no<&S::PageBell>, put_yes_no<&S::PageBell>},
    {9, get_yes_no<&S::CallerAlarm>, put_yes_no<&S::CallerAlarm>},
    {10, get_text<&S::UserFullName>, put_text<&S::UserFullName>},
    {11, get_text<&S::City>, put_text<&S::City>},
    {12, get_text<&S::HomePhone>, put_text<&S::HomePhone>},
    {13, get_text<&S::WorkPhone>, put_text<&S::WorkPhone>},
    {14, get_text<&S::Password>, put_text<&S::Password>},
    {15, get_number<&S::SecurityLevel>, put_number<&S::SecurityLevel>},
    {16, get_number<&S::TimesOn>, put_number<&S::TimesOn>},
    {17, read_last_call, put_text<&S::LastCallDate>},
    {18, get_text<&S::SecondsLeftText>, write_seconds_left},
    {19, get_number<&S::TimeLeft>, put_number<&S::TimeRemaining>},
    {20, read_graphics, put_text<&S::GraphicsMode>},
    {21, get_number<&S::PageLength>, put_number<&S::PageLength>},
    {22, get_text<&S::ExpertMode>, put_text<&S::ExpertMode>},
    {23, get_text<&S::ConferencesRegistered>, put_text<&S::ConferencesRegistered>},
    {24, get_text<&S::ConferenceNumber>, put_text<&S::ConferenceNumber>},
    {25, get_text<&S::ExpirationDate>, put_text<&S::ExpirationDate>},
    {26, get_number<&S::UserRecordNumber>, put_number<&S::UserRecordNumber>},
    {27, get_text<&S::Protocol>, put_text<&S::Protocol>},
    {28, get_number<&S::Uploads>, put_number<&S::Uploads>},
    {29, get_number<&S::Downloads>, put_number<&S::Downloads>},
    {30, get_number<&S::DailyDownloadK>, put_number<&S::DailyDownloadK>},
    {31, get_number<&S::MaxDailyDownloadK>, put_number<&S::MaxDailyDownloadK>},
    {32, get_text<&S::BirthDate>, put_text<&S::BirthDate>},
    // Older packages stop at 32 lines; the file goes back no longer than the
    // two path lines allow.
    {33, get_text<&S::MainDirPath>, put_text_if_any<&S::MainDirPath>},
    {34, get_text<&S::GenDirPath>, put_text_if_any<&S::GenDirPath>},
    {35, get_text<&S::DoorSysSysopName>, put_text<&S::DoorSysSysopName>},
    {36, get_text<&S::UserAlias>, put_text<&S::UserAlias>},
    {37, get_text<&S::EventTime>, put_text<&S::EventTime>},
    {38, get_yes_one<&S::ErrorCorrected>, put_yes_one<&S::ErrorCorrected>},
    {39, get_text<&S::AnsiInNgText>, put_text<&S::AnsiInNgText>},
    {40, get_text<&S::RecordLockingText>, put_text<&S::RecordLockingText>},
    {41, get_number<&S::DefaultColor>, put_number<&S::DefaultColor>},
    {42, get_number<&S::TimeCredits>, put_number<&S::TimeCredits>},
    {43, get_text<&S::LastNewFilesDate>, put_text<&S::LastNewFilesDate>},
    {44, read_logon, put_text<&S::LogonTime>},
    {45, get_text<&S::LastCallTime>, put_text<&S::LastCallTime>},
    {46, get_number<&S::MaxDailyFiles>, put_number<&S::MaxDailyFiles>},
    {47, get_number<&S::FilesDownloadedToday>, put_number<&S::FilesDownloadedToday>},
    {48, get_number<&S::UploadKTotal>, put_number<&S::UploadKTotal>},
    {49, get_number<&S::DownloadKTotal>, put_number<&S::DownloadKTotal>},
    {50, get_text<&S::UserComment>, put_text<&S::UserComment>},
    {51, get_number<&S::DoorsOpened>, put_number<&S::DoorsOpened>},
    {52, get_number<&S::MessagesLeft>, put_number<&S::MessagesLeft>},
};

constexpr LineFormat kDoorSys{3, 30, true, kRows};

}  // namespace

void READDOORSYS() {
    read_line_file(kDoorSys);
    // A short file gives no logon time: the caller is taken to have logged
    // on when the door started.
    if (sess.LogonTime.empty()) {
        sess.LogonTime = clock_hhmm();
        logon_from_text();
    }
}

void WRITEDOORSYS() { write_line_file(kDoorSys); }

}  // namespace jobix
