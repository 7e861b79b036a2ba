// DOORSTART: the DOS check, the control strings and clocks, the command
// tail's switches, the configuration file, the drop-file reader chosen by
// the end of its path, the status line, the caller's line and the
// carrier-loss event.
#include "lintel/door_start.h"

#include <algorithm>

#include "display/bigtext.h"
#include "display/cprint.h"
#include "display/screen.h"
#include "display/status_line.h"
#include "display/terminal_io.h"
#include "dropfile/caller_check.h"
#include "dropfile/formats.h"
#include "dropfile/line_file.h"
#include "lintel/door_exit.h"
#include "platform/call_wait.h"
#include "lintel/session_monitor.h"
#include "platform/dosfile.h"
#include "platform/port_lines.h"
#include "platform/platform.h"
#include "platform/runtime_error.h"
#include "platform/serial.h"
#include "session/conversions.h"
#include "session/framework.h"
#include "session/program_end.h"
#include "session/session_ops.h"
#include "session/session_record.h"

namespace jobix {

std::string command_tail;
std::string drop_file_option;

namespace {

// Where DOORSTART's own run-time errors are reported: reading the
// configuration file.
constexpr int16_t kLocConfigFile = 10;

constexpr int16_t kFossilAnswer = 0x1954;

// Any version from 3 on passes the check; this is the one reported.
int16_t dos_major = 6;
int16_t dos_minor = 22;

DosFile config_file;  // file 1

// The path tokens and the environment variables that replace them, in the
// order they are replaced.
constexpr const char* kPathTokens[][2] = {
    {"%PCBDRIVE%", "PCBDRIVE"},
    {"%PCBDIR%", "PCBDIR"},
    {"%PCBNODE%", "PCBNODE"},
    {"%WCNODEID%", "WCNODEID"},
};

// A start-up failure before any session exists: no write-back, and the
// BBS learns from the exit code that the door did not run; the sysop
// learns why (standard error, jobix.log).
[[noreturn]] void end_start_up(int16_t pause, const std::string& why) {
    PAUSESECS(pause);
    throw ProgramEnd{1, why};
}

void check_dos_version() {
    int16_t major = 0, minor = 0;
    DOSVERSION(major, minor);
    if (major >= 3) return;
    Console& console = platform().console();
    console.beep();
    local_clear();
    local_print(0, 0, "\r\nThis program requires the use of DOS 3.x and above!!\r\n", 7, 0);
    console.beep();
    PAUSESECS(3);
    fw.end_how = "DOS version below 3";
    DOOREXIT("N");
}

[[noreturn]] void no_configuration_file() {
    local_clear();
    platform().console().beep();
    draw_error_banner();
    local_print(20, 20, "No Configuration file has been specified!", 7, 0);
    end_start_up(3, "no configuration file named on the command line");
}

[[noreturn]] void configuration_error() {
    platform().console().beep();
    local_print(0, 0,
                "\r\nConfiguration error!  You must specify the path to one of the following:\r\n"
                "USERS.SYS, PCBOARD.SYS, DOOR.SYS, CALLINFO.BBS, USERINFO.DAT,\r\n"
                "DORINFOx.DEF, SFDOORS.DAT, GTUSER.BBS, TRIBBS.SYS or DOOR32.SYS\r\n",
                7, 0);
    end_start_up(3, "configuration error: the drop file " + sess.DropFilePath +
                        " is none of USERS.SYS, PCBOARD.SYS, DOOR.SYS, CALLINFO.BBS, USERINFO.DAT, DORINFOx.DEF, "
                        "SFDOORS.DAT, GTUSER.BBS, TRIBBS.SYS");
}

std::string replace_path_tokens(std::string path) {
    for (const auto& [token, variable] : kPathTokens) {
        const size_t at = path.find(token);
        if (at != std::string::npos)
            path.replace(at, std::string_view(token).size(), platform().env(variable));
    }
    return path;
}

// Lines 1 to 4 of the configuration file into the session; lines 5 and 6
// are kept for GTUSER.BBS.
std::vector<std::string> read_configuration(const std::string& name) {
    config_file = DosFile(name, DosFile::Mode::Read, kLocConfigFile);
    std::string text = config_file.read_at(0, config_file.size());
    if (const size_t eof = text.find('\x1a'); eof != std::string::npos) text.resize(eof);
    std::vector<std::string> lines = split_lines(text);
    if (lines.size() < 4)
        throw RuntimeError(kErrInputPastEnd, kLocConfigFile, name + ": fewer than four lines");
    if (lines.size() > 6) lines.resize(6);

    sess.DropFilePath = dos_drive_path(replace_path_tokens(to_upper(trim(lines[0]))));
    sess.BbsName = trim(lines[1]);
    sess.SysopFirstName = trim(lines[2]);
    sess.SysopLastName = trim(lines[3]);
    sess.SysopName = sess.SysopFirstName + " " + sess.SysopLastName;
    return lines;
}

// GT Power's drop file names no port: lines 5 and 6 of the configuration
// give it, and port 0 still means the first port, never a local session.
void gtuser_port_and_node(const std::vector<std::string>& lines) {
    sess.ComPort = 1;
    sess.NodeNumber = 1;
    if (lines.size() >= 5) {
        sess.ComPortName = lines[4];
        sess.ComPort = static_cast<int16_t>(std::clamp<int32_t>(leading_number(lines[4]), 1, 32767));
    }
    if (lines.size() >= 6)
        sess.NodeNumber = static_cast<int16_t>(std::clamp<int32_t>(leading_number(lines[5]), 1, 32767));
}

// A host that passes only a DOOR32.SYS (-D) needs no configuration file:
// the BBS name comes from the drop file and the sysop is "Sysop". Every
// other drop file lacks the BBS's name, so it still needs one.
void without_configuration() {
    const DropFormat* format = drop_format_for_path(sess.DropFilePath);
    if (drop_file_option.empty() || !format || !format->names_the_bbs) no_configuration_file();
    sess.SysopFirstName = "Sysop";
    sess.SysopLastName.clear();
    sess.SysopName = "Sysop";
}

void read_drop_file(const std::vector<std::string>& config_lines) {
    const DropFormat* format = drop_format_for_path(sess.DropFilePath);
    if (!format) configuration_error();
    if (format->type == 9) gtuser_port_and_node(config_lines);
    format->read();
    check_caller_described();
}

// Centred on the local screen, cut to its width.
void local_centred(int row, std::string text, int16_t colour) {
    if (text.size() > 80) text.resize(80);
    local_print(row, static_cast<int>((80 - text.size()) / 2 + 1), text, colour, 0);
}

[[noreturn]] void fossil_missing() {
    int16_t black = 0;
    CLRSCR(black);
    CPRINT("Fossil driver not initialized!", 12, 0, -1, 0, 10, 1, 1, 1, 0, 0);
    // Why, for the sysop; row 11 is left alone by the farewell that follows.
    local_centred(11, com_error(), 7);
    PAUSESECS(5);
    fw.end_how = "fossil driver not initialized: " + com_error();
    DOOREXIT("Y");
}

// A line that does not open (no such device, port 0 in a remote session)
// has no caller on it: the sysop is told why and the door ends as a failed
// start-up, the drop file left as the BBS wrote it, rather than a door that
// waits for nobody.
[[noreturn]] void line_not_opened() {
    int16_t black = 0;
    CLRSCR(black);
    local_centred(10, "The caller's line on port " + std::to_string(sess.ComPort) + " cannot be opened:", 12);
    local_centred(11, com_error(), 7);
    // A sysop who gave up the wait for a call has read enough.
    if (!call_wait_given_up()) PAUSESECS(5);
    throw ProgramEnd{1, "cannot open the caller's line (port " + std::to_string(sess.ComPort) + "): " + com_error()};
}

void open_callers_line() {
    if (sess.UseFossil == 1) {
        COMOPEN(sess.ComPort, fw.fossil_status, 0, 0, 0, 3, 1);
        if (fw.fossil_status != kFossilAnswer) fossil_missing();
    } else if (COMOPEN(sess.ComPort, sess.IrqNumber, 0, 0, 0, 3, 0) != 0) {
        line_not_opened();
    }
}

}  // namespace

std::string make_command_tail(const std::vector<std::string>& args) {
    std::string tail;
    for (size_t i = 0; i < args.size(); ++i) tail += (i ? " " : "") + args[i];
    // An empty or blank-led first argument must not hide the configuration
    // file's name, which is the tail up to its first blank.
    tail.erase(0, std::min(tail.find_first_not_of(' '), tail.size()));
    return to_upper(tail);
}

std::string switch_text(const std::string& tail) {
    std::string text = tail;
    for (size_t start = 0; start < text.size();) {
        if (text[start] == ' ') {
            ++start;
            continue;
        }
        const size_t end = std::min(text.find(' ', start), text.size());
        if (text.find('/', start + 1) < end) text.replace(start, end - start, end - start, ' ');
        start = end;
    }
    return text;
}

Switches read_switches(const std::string& command, const std::string& irq_env) {
    Switches s;
    s.config_name = trim(command.substr(0, command.find(' ')));
    const std::string tail = switch_text(command);
    const size_t slash = tail.find('/');
    if (slash != std::string::npos || tail.find('*') != std::string::npos) {
        s.irq_given = true;
        int32_t irq = 0;
        if (tail.find("%IRQ%") != std::string::npos)
            irq = leading_number(irq_env);
        else if (slash != std::string::npos)
            irq = leading_number(tail.substr(slash + 1, 2));
        else
            irq = leading_number(tail.substr(0, 2));
        s.irq = static_cast<int16_t>(std::clamp<int32_t>(irq, -32768, 32767));
    }
    s.fossil = tail.find("/FD") != std::string::npos;
    s.local = tail.find("LOCAL") != std::string::npos;
    return s;
}

void DOSVERSION(int16_t& major, int16_t& minor) {
    major = dos_major == 0 ? 1 : dos_major;
    minor = dos_minor;
}

void set_dos_version(int16_t major, int16_t minor) {
    dos_major = major;
    dos_minor = minor;
}

void close_config_file() { config_file.close(); }

void DOORSTART() {
    check_dos_version();
    sess.SysopTimeAdjust = 0;
    fw.CRLF = "\r\n";
    fw.ESC = "\x1b";
    fw.SPACE = " ";
    fw.BACKSPACE = "\b";
    sess.DoorStartMinutes = CLOCKMINUTES(time_text(platform().clock().now()));
    fw.last_activity = CLOCKSECONDS();
    fw.cur_row = 1;
    fw.cur_col = 1;

    const Switches s = read_switches(command_tail, platform().env("IRQ"));
    if (s.irq_given) sess.IrqNumber = s.irq;
    if (s.fossil) sess.UseFossil = 1;

    if (s.local) {
        LOCALDEFAULTS();
    } else {
        std::vector<std::string> config_lines;
        if (!s.config_name.empty()) config_lines = read_configuration(s.config_name);
        // Kept as given: a Linux path from the host, case and all.
        if (!drop_file_option.empty()) sess.DropFilePath = dos_drive_path(drop_file_option);
        if (s.config_name.empty()) without_configuration();
        read_drop_file(config_lines);
    }

    FINISHSESSION();
    // Hosts that run doors on standard I/O or a socket write a local port
    // ("COM0:"); the sysop who names port 0's line has the caller served
    // on it. The drop file's fields stay as read, so it goes back unchanged.
    if (sess.LocalMode == 1 && !s.local && !port_line_description(0, platform()).empty()) {
        sess.ComPort = 0;
        sess.LocalMode = 0;
    }
    // What the session has made of the drop file's lines so far is no change
    // of its own: such lines go back as the BBS wrote them.
    note_lines_as_taken();
    publish_session();
    const VirtualScreen& screen = platform().console().screen();
    fw.cur_row = static_cast<int16_t>(screen.cursor_row());
    fw.cur_col = static_cast<int16_t>(screen.cursor_col());

    if (sess.LocalMode == 1) return;
    open_callers_line();
    set_carrier_loss_handler([] { CARRIERLOST(); });
    set_carrier_lost_path(CARRIERLOST);
    arm_carrier_event(true);
}

}  // namespace jobix
