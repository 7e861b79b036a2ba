// Session start-up: command line, configuration file, drop file, status line,
// the caller's line and the carrier-loss event.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace jobix {

// The command tail as the door received it (arguments joined by single
// blanks), in upper case. Kept for DOOREXIT, which looks for "LOCAL".
extern std::string command_tail;
// The drop file's path given with -D; empty when none was. It stands in for
// the configuration file's first line.
extern std::string drop_file_option;
// The tail made from the program's arguments, leading blanks skipped.
std::string make_command_tail(const std::vector<std::string>& args);

// What the switches of a command tail ask for. `irq` counts only when
// `irq_given` ("/" or "*" in the tail).
struct Switches {
    bool irq_given = false;
    int16_t irq = 0;
    bool fossil = false;  // "/FD"
    bool local = false;   // "LOCAL"
    std::string config_name;  // up to the first blank, trimmed
};
// The tail with every Linux path blanked out: a word holding a "/" anywhere
// but as its first character ("/usr/local/bbs/door.cfg", "nodes/fd/x.cfg").
// Switches are looked for in what is left; "/FD", "/5" and "DOOR.CFG" stay.
std::string switch_text(const std::string& tail);
// `irq_env` is the value of the environment variable IRQ.
Switches read_switches(const std::string& tail, const std::string& irq_env);

// The DOS version the door runs under; a major number of 0 reads as 1.
void DOSVERSION(int16_t& major, int16_t& minor);
// Tests pretend to run under another version.
void set_dos_version(int16_t major, int16_t minor);

void DOORSTART();
// The configuration file stays open (as file 1) after DOORSTART until the
// application or DOOREXIT closes it.
void close_config_file();

// The graphics probe: sets AnsiEnabled when the caller's terminal answers.
void DETECTGRAPHICS();
[[noreturn]] void CARRIERLOST();

}  // namespace jobix
