// SFDOORS.DAT: read into the session at start-up and written back at the
// end, one table row per line.
#include "dropfile/sfdoors_dat.h"

#include "dropfile/line_file.h"
#include "platform/clock.h"
#include "platform/platform.h"

namespace jobix {

namespace {

using S = SessionRecord;

bool is_true(const std::string& text) { return to_upper(text) == "TRUE"; }

// Spitfire writes speed 0 for a caller at the console.
void read_speed(const std::string& text) {
    sess.ConnectBaud = leading_number(text) == 0 ? "LOCAL" : text;
}

std::optional<std::string> write_speed() {
    return sess.ConnectBaud == "LOCAL" ? std::string("0") : sess.ConnectBaud;
}

void read_ansi(const std::string& text) {
    sess.SfdoorsAnsiText = text;
    if (is_true(text)) {
        sess.AnsiEnabled = -1;
        sess.ColorEnabled = -1;
    }
}

// Seconds since midnight; the logon time is shown as h:m without leading
// zeros (34500 gives 9:35), so the logon minutes stay those of the clock.
void read_logon_seconds(const std::string& text) {
    sess.LogonSeconds = leading_number(text);
    sess.LogonTime = std::to_string(sess.LogonSeconds / 3600) + ":" + std::to_string(sess.LogonSeconds % 3600 / 60);
}

void read_error_corrected(const std::string& text) {
    if (is_true(text)) sess.ErrorCorrected = 1;
}

std::optional<std::string> write_error_corrected() {
    return std::string(sess.ErrorCorrected == 1 ? "TRUE" : "FALSE");
}

constexpr LineRow kRows[] = {
    {1, get_number<&S::UserRecordNumber>, put_number<&S::UserRecordNumber>},
    {2, get_text<&S::UserFullName>, put_text<&S::UserFullName>},
    {3, get_text<&S::Password>, put_text<&S::Password>},
    {4, get_text<&S::UserFirstName>, put_text<&S::UserFirstName>},
    {5, read_speed, write_speed},
    {6, get_number<&S::ComPort>, put_number<&S::ComPort>},
    {7, get_time_left<&S::TimeLeft>, put_number<&S::TimeRemaining>},
    {8, get_number<&S::SfdoorsLine8>, put_number<&S::SfdoorsLine8>},
    {9, get_text<&S::SfdoorsLine9>, put_text<&S::SfdoorsLine9>},
    {10, read_ansi, put_text<&S::SfdoorsAnsiText>},
    {11, get_number<&S::SecurityLevel>, put_number<&S::SecurityLevel>},
    {12, get_number<&S::Uploads>, put_number<&S::Uploads>},
    {13, get_number<&S::Downloads>, put_number<&S::Downloads>},
    {14, get_number<&S::TimeAllowed>, put_number<&S::TimeAllowed>},
    {15, read_logon_seconds, put_number<&S::LogonSeconds>},
    {16, get_number<&S::SfdoorsLine16>, put_number<&S::SfdoorsLine16>},
    {17, get_text<&S::SfdoorsLine17>, put_text<&S::SfdoorsLine17>},
    {18, get_text<&S::SfdoorsLine18>, put_text<&S::SfdoorsLine18>},
    {19, get_text<&S::SfdoorsLine19>, put_text<&S::SfdoorsLine19>},
    {20, get_text<&S::SfdoorsLine20>, put_text<&S::SfdoorsLine20>},
    {21, read_error_corrected, write_error_corrected},
    {22, get_text<&S::SfdoorsLine22>, put_text<&S::SfdoorsLine22>},
    {23, get_text<&S::SfdoorsLine23>, put_text<&S::SfdoorsLine23>},
    {24, get_number<&S::NodeNumber>, put_number<&S::NodeNumber>},
    {25, get_number<&S::SfdoorsLine25>, put_number<&S::SfdoorsLine25>},
    {26, get_number<&S::FilesDownloadedToday>, put_number<&S::FilesDownloadedToday>},
    {27, get_number<&S::MaxDailyDownloadK>, put_number<&S::MaxDailyDownloadK>},
    {28, get_number<&S::DailyDownloadK>, put_number<&S::DailyDownloadK>},
    {29, get_number<&S::UploadKTotal>, put_number<&S::UploadKTotal>},
    {30, get_number<&S::DownloadKTotal>, put_number<&S::DownloadKTotal>},
    {31, get_text<&S::HomePhone>, put_text<&S::HomePhone>},
    {32, get_text<&S::City>, put_text<&S::City>},
    {33, get_text_if_any<&S::TrailingLine>, put_text_if_any<&S::TrailingLine>},
};

constexpr LineFormat kSfdoors{7, 120, true, kRows};

}  // namespace

void READSFDOORS() {
    std::string today = date_text(platform().clock().now());  // MM-DD-YYYY
    sess.LocalDisplay = -1;
    sess.LastCallDate = today.substr(0, 6) + today.substr(8, 2);
    sess.LogonTime = clock_hhmm();
    logon_from_text();
    sess.TimesOn = 1;
    read_line_file(kSfdoors);
}

void WRITESFDOORS() { write_line_file(kSfdoors); }

}  // namespace jobix
