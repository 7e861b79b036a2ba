// DORINFOx.DEF: read into the session at start-up and written back at the
// end, one table row per line.
#include "dropfile/dorinfo_def.h"

#include "dropfile/line_file.h"

namespace jobix {

namespace {

using S = SessionRecord;

void read_port(const std::string& text) {
    sess.ComPortName = text;
    sess.LocalMode = 0;
    port_from_line();
}

std::optional<std::string> write_port() {
    return sess.LocalMode == 1 ? std::string("COM0") : sess.ComPortName;
}

// "2400 BAUD,N,8,1" gives 2400. Packages write a speed here even for a local
// session ("0 BAUD" or the console's rate): a session the port line made
// local stays local.
void read_speed(const std::string& text) {
    sess.DorinfoBaudLine = text;
    if (sess.LocalMode == 1) return;
    sess.ConnectBaud = text.substr(0, text.find(' '));
}

void read_graphics(const std::string& text) {
    sess.GraphicsMode = text;
    sess.ColorEnabled = text == "0" ? 0 : -1;
}

// Level and minutes go back with the leading blank of BASIC's number print.
template <auto F>
std::optional<std::string> put_basic_number() {
    std::string digits = std::to_string(sess.*F);
    return sess.*F < 0 ? digits : " " + digits;
}

constexpr LineRow kRows[] = {
    {1, get_text<&S::DropBbsName>, put_text<&S::DropBbsName>},
    {2, get_text<&S::DorinfoSysopFirst>, put_text<&S::DorinfoSysopFirst>},
    {3, get_text<&S::DorinfoSysopLast>, put_text<&S::DorinfoSysopLast>},
    {4, read_port, write_port},
    {5, read_speed, put_text<&S::DorinfoBaudLine>},
    {6, get_text<&S::RecordLockingText>, put_text<&S::RecordLockingText>},
    {7, get_text<&S::UserFirstName>, put_text<&S::UserFirstName>},
    {8, get_text<&S::UserLastName>, put_text<&S::UserLastName>},
    {9, get_text<&S::City>, put_text<&S::City>},
    {10, read_graphics, put_text<&S::GraphicsMode>},
    {11, get_number<&S::SecurityLevel>, put_basic_number<&S::SecurityLevel>},
    {12, get_time_left<&S::TimeLeft>, put_basic_number<&S::TimeRemaining>},
    {13, get_text<&S::TrailingLine>, put_text_if_any<&S::TrailingLine>},
};

constexpr LineFormat kDorinfo{6, 40, true, kRows};

// The node is the character where DORINFO1.DEF has its digit: the eighth of
// the path's last twelve.
int16_t node_from_path(const std::string& path) {
    std::string tail = path.substr(path.size() > 12 ? path.size() - 12 : 0);
    int32_t node = tail.size() > 7 ? leading_number(tail.substr(7, 1)) : 0;
    return node < 1 ? 1 : static_cast<int16_t>(node);
}

}  // namespace

void READDORINFO() {
    read_line_file(kDorinfo);
    sess.NodeNumber = node_from_path(sess.DropFilePath);
    sess.LocalDisplay = -1;
    sess.DteBaud = sess.ConnectBaud;
    sess.LogonTime = clock_hhmm();
    logon_from_text();
    sess.TimesOn = 1;
    sess.LastCallDate = "01-01-80";
    sess.UserFullName = sess.UserFirstName + " " + sess.UserLastName;
}

void WRITEDORINFO() { write_line_file(kDorinfo); }

}  // namespace jobix
