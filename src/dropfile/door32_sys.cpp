// DOOR32.SYS: read into the session at start-up, one table row per line. The
// comm type and handle choose the caller's line; the file is never written
// back.
#include "dropfile/door32_sys.h"

#include <cstdio>

#include "dropfile/line_file.h"
#include "platform/clock.h"
#include "platform/cp437.h"
#include "platform/platform.h"
#include "platform/port_lines.h"

namespace jobix {

namespace {

using S = SessionRecord;

constexpr int16_t kType = 11;
constexpr int16_t kStep = 80;
// The caller's line is port 1's, so LINTEL_COM1 can still override it.
constexpr int16_t kPort = 1;

int comm_type = 0;

void read_comm_type(const std::string& text) { comm_type = leading_number(text); }

void read_handle(const std::string& text) {
    sess.ComPortName = door32_line(comm_type, text);
    if (sess.ComPortName.empty()) {
        sess.ComPort = 0;
        sess.ConnectBaud = "LOCAL";
        return;
    }
    sess.ComPort = kPort;
    name_port_line(kPort, sess.ComPortName);
}

// After the handle: a local session keeps its "LOCAL".
void read_speed(const std::string& text) {
    sess.DteBaud = text;
    if (sess.ComPort != 0) sess.ConnectBaud = text;
}

// The configuration's BBS name comes first; a host that passes only the
// drop file gets the name (and version) it writes here.
void read_bbs_name(const std::string& text) {
    sess.DropBbsName = text;
    if (trim(sess.BbsName).empty()) sess.BbsName = text;
}

void read_real_name(const std::string& text) { sess.UserFullName = cp437_from_utf8_text(text); }
void read_alias(const std::string& text) { sess.UserAlias = cp437_from_utf8_text(text); }

// 0 plain text; 1 ANSI, 2 Avatar, 3 RIP and 4 Max Graphics all draw ANSI.
// A caller who asked for plain text gets it even from a terminal that would
// answer the ANSI probe.
void read_emulation(const std::string& text) {
    sess.GraphicsMode = text;
    const bool ansi = leading_number(text) >= 1;
    sess.AnsiEnabled = ansi ? -1 : 0;
    sess.ColorEnabled = ansi ? -1 : 0;
    sess.AsciiOnly = ansi ? 0 : -1;
}

// Node 0 (or none) is the single node 1.
void read_node(const std::string& text) { sess.NodeNumber = std::max<int16_t>(fit<int16_t>(leading_number(text)), 1); }

constexpr LineRow kRows[] = {
    {1, read_comm_type, nullptr},
    {2, read_handle, nullptr},
    {3, read_speed, nullptr},
    {4, read_bbs_name, nullptr},
    {5, get_number<&S::UserRecordNumber>, nullptr},
    {6, read_real_name, nullptr},
    {7, read_alias, nullptr},
    {8, get_number<&S::SecurityLevel>, nullptr},
    {9, get_time_left<&S::TimeLeft>, nullptr},
    {10, read_emulation, nullptr},
    {11, read_node, nullptr},
};

constexpr LineFormat kDoor32{kType, kStep, true, kRows};

// The file knows nothing of the caller's history: the logon is the door's
// start and the last call is today, as a local session has them.
void fill_what_the_file_lacks() {
    sess.LogonTime = clock_hhmm();
    logon_from_text();
    const DateTime now = platform().clock().now();
    char date[16];
    std::snprintf(date, sizeof date, "%02d-%02d-%02d", now.month % 100, now.day % 100, now.year % 100);
    sess.LastCallDate = date;
    sess.LocalDisplay = -1;
    sess.PageLength = 24;
}

// Bytes of a UTF-8 sequence led by `lead`; 0 for a byte that cannot lead one.
int sequence_length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

}  // namespace

std::string door32_line(int type, const std::string& handle) {
    const bool number = !handle.empty() && handle.size() <= 9 &&
                        handle.find_first_not_of("0123456789") == std::string::npos;
    switch (type) {
        case 2:
            return "fd:" + handle + ",telnet";
        case 1:
            // Opened again by its name, the descriptor is a serial device
            // like any other: raw mode, carrier from the modem lines.
            return number ? "/dev/fd/" + handle : "fd:" + handle;
        default:
            return {};
    }
}

std::string cp437_from_utf8_text(const std::string& text) {
    std::string out;
    bool changed = false;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int n = sequence_length(lead);
        if (n == 0 || i + static_cast<size_t>(n) > text.size()) return text;
        if (n == 1) {
            out += text[i++];
            continue;
        }
        char32_t cp = lead & (0x7F >> n);
        for (int k = 1; k < n; ++k) {
            const auto c = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            if ((c & 0xC0) != 0x80) return text;
            cp = (cp << 6) | (c & 0x3F);
        }
        // Overlong forms, surrogates and code points past Unicode are not
        // UTF-8.
        if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return text;
        // The PC's glyphs for control bytes (a smiley is 1) stay out of
        // names: the caller's terminal would take them as controls.
        const int byte = cp437_from_unicode(cp);
        out += byte < 0x80 ? '?' : static_cast<char>(byte);
        changed = true;
        i += static_cast<size_t>(n);
    }
    return changed ? out : text;
}

void READDOOR32() {
    comm_type = 0;
    read_line_file(kDoor32);
    fill_what_the_file_lacks();
}

}  // namespace jobix
