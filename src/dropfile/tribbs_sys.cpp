// TRIBBS.SYS: read into the session at start-up and written back at the end,
// one table row per line. Lines are taken with their blanks, so text lines
// go back exactly as they came; only the flag lines are judged trimmed.
#include "dropfile/tribbs_sys.h"

#include "dropfile/line_file.h"

namespace jobix {

namespace {

using S = SessionRecord;

void read_name(const std::string& text) {
    sess.UserFullName = text;
    if (auto blank = text.find(' '); blank != std::string::npos) sess.UserFirstName = text.substr(0, blank);
}

void read_expert(const std::string& text) { sess.ExpertMode = trim(text); }

template <auto F>
void get_trimmed_yes_no(const std::string& text) {
    sess.*F = yes_no_flag(trim(text));
}

// TriBBS writes speed 0 for a local session.
void read_speed(const std::string& text) { sess.ConnectBaud = text == "0" ? "LOCAL" : text; }

std::optional<std::string> write_speed() {
    return sess.ConnectBaud == "LOCAL" ? std::string("0") : sess.ConnectBaud;
}

void read_dte_speed(const std::string& text) { sess.DteBaud = text == "0" ? sess.ConnectBaud : text; }

std::optional<std::string> write_dte_speed() {
    return sess.DteBaud == "LOCAL" ? std::string("0") : sess.DteBaud;
}

void read_sysop(const std::string& text) {
    sess.SysopName = trim(text);
    if (auto blank = sess.SysopName.find(' '); blank != std::string::npos) {
        sess.SysopFirstName = sess.SysopName.substr(0, blank);
        sess.SysopLastName = sess.SysopName.substr(blank + 1);
    }
}

constexpr LineRow kRows[] = {
    {1, get_number<&S::UserRecordNumber>, put_number<&S::UserRecordNumber>},
    {2, read_name, put_text<&S::UserFullName>},
    {3, get_text<&S::Password>, put_text<&S::Password>},
    {4, get_number<&S::SecurityLevel>, put_number<&S::SecurityLevel>},
    {5, read_expert, put_text<&S::ExpertMode>},
    {6, get_trimmed_yes_no<&S::AnsiEnabled>, put_yes_no<&S::AnsiEnabled>},
    {7, get_time_left<&S::TimeLeft>, put_number<&S::TimeRemaining>},
    {8, get_text<&S::HomePhone>, put_text<&S::HomePhone>},
    {9, get_text<&S::City>, put_text<&S::City>},
    {10, get_text<&S::BirthDate>, put_text<&S::BirthDate>},
    {11, get_number<&S::NodeNumber>, put_number<&S::NodeNumber>},
    {12, get_number<&S::ComPort>, put_number<&S::ComPort>},
    {13, read_speed, write_speed},
    {14, read_dte_speed, write_dte_speed},
    {15, get_text<&S::TribbsLine15>, put_text<&S::TribbsLine15>},
    {16, get_trimmed_yes_no<&S::ErrorCorrected>, put_yes_no<&S::ErrorCorrected>},
    {17, get_text<&S::DropBbsName>, put_text<&S::DropBbsName>},
    {18, read_sysop, put_text<&S::SysopName>},
};

constexpr LineFormat kTribbs{10, 73, false, kRows};

}  // namespace

void READTRIBBS() {
    read_line_file(kTribbs);
    sess.LocalDisplay = -1;
    sess.LogonTime = clock_hhmm();
    logon_from_text();
    sess.TimesOn = 1;
    sess.LastCallDate = "01-01-80";
}

void WRITETRIBBS() { write_line_file(kTribbs); }

}  // namespace jobix
