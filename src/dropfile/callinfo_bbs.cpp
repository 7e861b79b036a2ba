// CALLINFO.BBS: read into the session at start-up and written back at the
// end, one table row per line. Line 2 holds the speed as a one-digit code.
#include "dropfile/callinfo_bbs.h"

#include "dropfile/line_file.h"

namespace jobix {

namespace {

using S = SessionRecord;

struct SpeedCode {
    const char* code;
    const char* speed;
};
constexpr SpeedCode kSpeedCodes[] = {
    {"0", "2400"}, {"1", "300"}, {"2", "1200"}, {"3", "9600"}, {"4", "19200"}, {"5", "LOCAL"},
};

// Codes the file does not know (a 6 for a faster modem) pass through both
// ways unchanged.
void read_speed(const std::string& text) {
    sess.ConnectBaud = text;
    for (const SpeedCode& s : kSpeedCodes) {
        if (text == s.code) sess.ConnectBaud = s.speed;
    }
    if (sess.ConnectBaud == "LOCAL") sess.LocalMode = 1;
}

std::optional<std::string> write_speed() {
    for (const SpeedCode& s : kSpeedCodes) {
        if (sess.ConnectBaud == s.speed) return std::string(s.code);
    }
    return sess.ConnectBaud;
}

void read_graphics(const std::string& text) {
    sess.GraphicsMode = text;
    sess.ColorEnabled = text == "COLOR" ? -1 : 0;
}

void read_logon_stamp(const std::string& text) {
    sess.LogonStamp = text;
    sess.LogonTime = trim(text.substr(0, 5));
    logon_from_text();
}

// "01/15/95 14:30" gives 01-15-95.
void read_last_call(const std::string& text) {
    sess.LastCallStamp = text;
    sess.LastCallDate = text.substr(0, 8);
    for (char& c : sess.LastCallDate) {
        if (c == '/') c = '-';
    }
}

void read_line28(const std::string& text) {
    sess.CallInfoLine28 = text;
    if (to_upper(text) == "LOCAL") {
        sess.ConnectBaud = "LOCAL";
        sess.LocalMode = 1;
    }
}

void read_port(const std::string& text) {
    sess.ComPortName = text;
    port_from_line();
}

void read_modem(const std::string& text) {
    if (text.empty()) return;
    sess.ModemTypeText = text;
    if (text.find("MNP") != std::string::npos) sess.ErrorCorrected = -1;
}

void read_node(const std::string& text) {
    if (text.empty()) return;
    sess.NodeNumber = std::max<int16_t>(1, fit<int16_t>(leading_number(text)));
}

constexpr LineRow kRows[] = {
    {1, get_text<&S::UserFullName>, put_text<&S::UserFullName>},
    {2, read_speed, write_speed},
    {3, get_text<&S::City>, put_text<&S::City>},
    {4, get_number<&S::SecurityLevel>, put_number<&S::SecurityLevel>},
    {5, get_time_left<&S::TimeLeft>, put_number<&S::TimeRemaining>},
    {6, read_graphics, put_text<&S::GraphicsMode>},
    {7, get_text<&S::Password>, put_text<&S::Password>},
    {8, get_number<&S::UserRecordNumber>, put_number<&S::UserRecordNumber>},
    {9, get_number<&S::MinutesUsed>, put_number<&S::MinutesUsed>},
    {10, get_text<&S::CallInfoLine10>, put_text<&S::CallInfoLine10>},
    {11, read_logon_stamp, put_text<&S::LogonStamp>},
    {12, get_text<&S::ConferencesRegistered>, put_text<&S::ConferencesRegistered>},
    {13, get_number<&S::FilesDownloadedToday>, put_number<&S::FilesDownloadedToday>},
    {14, get_number<&S::MaxDailyDownloadK>, put_number<&S::MaxDailyDownloadK>},
    {15, get_number<&S::DailyDownloadK>, put_number<&S::DailyDownloadK>},
    {16, get_number<&S::CallInfoLine16>, put_number<&S::CallInfoLine16>},
    {17, get_text<&S::HomePhone>, put_text<&S::HomePhone>},
    {18, read_last_call, put_text<&S::LastCallStamp>},
    {19, get_text<&S::ExpertMode>, put_text<&S::ExpertMode>},
    {20, get_text<&S::Protocol>, put_text<&S::Protocol>},
    {21, get_text<&S::LastNewFilesDate>, put_text<&S::LastNewFilesDate>},
    {22, get_number<&S::TimesOn>, put_number<&S::TimesOn>},
    {23, get_number<&S::PageLength>, put_number<&S::PageLength>},
    {24, get_text<&S::CallInfoLine24>, put_text<&S::CallInfoLine24>},
    {25, get_number<&S::Uploads>, put_number<&S::Uploads>},
    {26, get_number<&S::Downloads>, put_number<&S::Downloads>},
    {27, get_text<&S::CallInfoLine27>, put_text<&S::CallInfoLine27>},
    {28, read_line28, put_text<&S::CallInfoLine28>},
    {29, read_port, put_text<&S::ComPortName>},
    {30, get_text<&S::BirthDate>, put_text<&S::BirthDate>},
    {31, get_text_if_any<&S::DteBaud>, put_text<&S::DteBaud>},
    {32, get_text_if_any<&S::CallInfoLine32>, put_text<&S::CallInfoLine32>},
    {33, read_modem, put_text<&S::ModemTypeText>},
    {34, get_text_if_any<&S::CallInfoLine34>, put_text<&S::CallInfoLine34>},
    {35, read_node, put_number<&S::NodeNumber>},
    {36, get_text_if_any<&S::CallInfoLine36>, put_text<&S::CallInfoLine36>},
};

constexpr LineFormat kCallInfo{4, 20, true, kRows};

}  // namespace

void READCALLINFO() {
    // Only a non-empty line 35 names the node.
    sess.NodeNumber = 1;
    read_line_file(kCallInfo);
    sess.LocalDisplay = -1;
}

void WRITECALLINFO() { write_line_file(kCallInfo); }

}  // namespace jobix
