// DOOREXIT: the farewell, the write-back by DropFileType, the log line for
// an error the program went on after, the line closed and the end.
#include "lintel/door_exit.h"

#include "display/bigtext.h"
#include "display/caller_region.h"
#include "display/cprint.h"
#include "display/error_trap.h"
#include "display/screen.h"
#include "display/terminal_io.h"
#include "dropfile/formats.h"
#include "lintel/door_start.h"
#include "platform/dosfile.h"
#include "platform/platform.h"
#include "platform/serial.h"
#include "session/conversions.h"
#include "session/program_end.h"
#include "session/session_record.h"

namespace jobix {

namespace {

// Where a failure to append session end's log line is reported.
constexpr int16_t kLocExitLog = 90;

// The farewell line centred by hand for a caller without ANSI; `measure`
// is the text whose length decides the pad (its markers already gone).
std::string padded(const std::string& measure, const std::string& text) {
    return std::string(static_cast<size_t>(farewell_pad(measure.substr(0, 78).size())), ' ') + text;
}

void farewell() {
    NEWLINES(1);
    const std::string thanks = "Thank you for using ^" + sess.DoorName + "^";
    if (sess.AnsiEnabled == -1)
        CPRINT(thanks, 14, 0, 0, 0, 0, 0, 1, 1, 0, 1);
    else
        CPRINT(padded("Thank YOU FOR USING " + sess.DoorName, thanks), 14, 0, 0, 0, 0, 0, 1, 0, 0, 1);
    NEWLINES(1);
    const std::string bbs = trim(sess.BbsName);
    const std::string reload = "Please wait while |" + bbs + "| reloads.";
    if (sess.AnsiEnabled == -1)
        CPRINT(reload, 11, 0, 0, 0, 0, 0, 0, 1, 0, 1);
    else
        CPRINT(padded("PLEASE WAIT WHILE " + bbs + " RELOADS.", reload), 11, 0, 0, 0, 0, 0, 0, 0, 0, 1);
    CPRINT(" ", 15, 0, 0, 0, 0, 0, 1, 0, 0, 0);
}

void write_back() {
    const int16_t type = sess.DropFileType;
    const DropFormat* format = drop_format_for_type(type);
    if ((type >= 1 && type <= 10) || format) {
        // Type 5 and the read-only formats (GTUSER.BBS, DOOR32.SYS) are
        // handed back as they came.
        if (format && format->write) format->write();
        return;
    }
    platform().console().beep();
    local_clear();
    draw_error_banner();
    local_print(20, 20, "Error writing System File!!", 7, 0);
    PAUSESECS(4);
}

}  // namespace

void write_drop_file_back() {
    // A local session from the command line has no drop file to give back.
    if (!read_switches(command_tail, "").local) write_back();
}

int farewell_pad(size_t length) {
    const int room = 80 - static_cast<int>(length);
    const int half = room / 2;
    // An odd room leaves half a blank: it goes to the even neighbour.
    return room % 2 == 0 || half % 2 == 0 ? half : half + 1;
}

std::string exit_log_line(int16_t number, int16_t line, const DateTime& at) {
    return "Lintel: ERROR # " + printed_number(number) + " AT LINE " + printed_number(line) + " ON " +
           date_text(at) + " AT " + time_text(at) + "\r\n";
}

void DOOREXIT(const std::string& choice) {
    close_config_file();
    if (read_switches(command_tail, "").local) {
        local_print(0, 0, "\r\nReturning you to DOS\r\n", 7, 0);
    } else {
        if (to_upper(choice) == "Y") farewell();
        write_back();
    }
    if (run_error.number != 0)
        dos_append(kErrorLog, exit_log_line(run_error.number, run_error.line, platform().clock().now()),
                   kLocExitLog);
    caller_region_end();
    if (sess.LocalMode == 0) COMCLOSE();
    throw ProgramEnd{0};
}

}  // namespace jobix
