// jobix.log: each event one whole line, dated and naming the node; the
// start and end line of every session.
#include "lintel/session_log.h"

#include <cstdio>
#include <string>

#include "dropfile/formats.h"
#include "platform/caller_charset.h"
#include "platform/dosfile.h"
#include "platform/platform.h"
#include "platform/port_lines.h"
#include "platform/serial.h"
#include "session/conversions.h"
#include "session/framework.h"
#include "session/session_record.h"

namespace jobix {

namespace {
constexpr int16_t kLocSessionLog = 91;
constexpr int kMinutesPerDay = 1440;

std::string drop_file_name() {
    if (sess.LocalMode == 1 && sess.DropFileType == 0) return "local";
    if (const DropFormat* f = drop_format_for_type(sess.DropFileType)) return f->name;
    return "drop file type " + std::to_string(sess.DropFileType);
}

// The line as the sysop described it (LINTEL_COM<N>), as the drop file
// handed it over, else the serial device port N means.
std::string line_description() { return port_line_description(sess.ComPort, platform()); }

// The character set the caller's screen gets: the line's, decided by the
// sysop's setting or at the ANSI probe.
std::string caller_charset() { return charset_name(com_charset()); }

int minutes_in_door() {
    int now = CLOCKMINUTES(time_text(platform().clock().now()));
    if (now < sess.DoorStartMinutes) now += kMinutesPerDay;
    return now - sess.DoorStartMinutes;
}

}  // namespace

void session_log(std::string_view event) {
    const DateTime t = platform().clock().now();
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d %02d:%02d:%02d node %d: ", t.year, t.month, t.day,
                  t.hour, t.minute, t.second, static_cast<int>(sess.NodeNumber));
    std::string line = stamp;
    line.append(event);
    for (char& c : line)
        if (c == '\n' || c == '\r') c = ' ';
    line += '\n';
    try {
        dos_append(kSessionLog, line, kLocSessionLog);
    } catch (...) {
        // The log is the sysop's aid; a full disk or a read-only folder must not end the caller's session.
    }
}

std::string session_start_event() {
    std::string event = "start: " + trim(sess.UserFullName) + ", " + drop_file_name();
    if (sess.LocalMode != 1)
        event += ", line " + line_description() + " (port " + std::to_string(sess.ComPort) + ")";
    event += ", " + caller_charset();
    event += sess.AnsiEnabled == -1 ? ", ANSI" : ", no ANSI";
    return event;
}

std::string session_end_event(std::string_view how) {
    if (fw.log_stage == kLogNothing) return "start-up failed: " + std::string(how);
    const int minutes = minutes_in_door();
    return "end: " + std::string(how) + ", " + std::to_string(minutes) + (minutes == 1 ? " minute" : " minutes") +
           " used";
}

void log_session_start() {
    if (fw.log_stage != kLogSessionOpen) return;
    session_log(session_start_event());
    fw.log_stage = kLogStarted;
}

void log_session_end(std::string_view how) {
    if (fw.log_stage == kLogEnded) return;
    log_session_start();
    session_log(session_end_event(how));
    fw.log_stage = kLogEnded;
}

}  // namespace jobix
