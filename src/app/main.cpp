// jobix: the job-interview door. Installs the real platform, runs the door,
// and turns every way out into an exit code: ProgramEnd carries its own,
// a run-time failure goes through the error trap. The terminal is put back
// as the platform goes, whatever the way out.
// `jobix --demo [PORT]` shows the console and line test screen, and
// `jobix --demo LOCAL` the same on the console alone.
#include <strings.h>

#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/demo_screen.h"
#include "app/startup.h"
#include "display/caller_region.h"
#include "display/error_trap.h"
#include "lintel/door_start.h"
#include "lintel/session_log.h"
#include "platform/local_terminal.h"
#include "platform/port_lines.h"
#include "platform/monitor_client.h"
#include "platform/posix_platform.h"
#include "platform/runtime_error.h"
#include "platform/serial.h"
#include "platform/stderr_line.h"
#include "platform/terminal_console.h"
#include "session/program_end.h"

namespace {

using namespace jobix;

constexpr int kHighestPort = 15;

// The local side first, then the caller, as every screen of the door does.
void both(const std::string& bytes, bool remote) {
    platform().console().write(bytes);
    if (remote) COMSEND(bytes);
}

// Shows the test screen and waits, without spinning, for one key from
// either side or the caller's hang-up.
int run_demo(int port, std::string& failure) {
    Console& console = platform().console();
    const bool remote = port != kDemoConsoleOnly;
    if (remote) {
        console.write("\x1b[2J" + demo_waiting(port));
        int16_t irq = 0;
        if (COMOPEN(static_cast<int16_t>(port), irq, 0, 0, 0, 3, 0) != 0) {
            failure = "cannot open port " + std::to_string(port) + ": " + com_error();
            return 1;
        }
    } else if (!console.has_terminal()) {
        return 0;  // nobody to press a key
    }
    both(demo_screen(remote), remote);
    for (;;) {
        if (remote && COMNOCARRIER()) {
            console.write(demo_hangup());
            return 0;
        }
        if (const std::string key = console.read_key(); !key.empty()) {
            both(demo_report(false, key), remote);
            return 0;
        }
        if (remote && COMWAITING()) {
            if (const int ch = COMREAD(); ch != 0) {  // a NUL from the line is no key
                both(demo_report(true, std::string(1, static_cast<char>(ch))), remote);
                return 0;
            }
            continue;
        }
        platform().wait(remote ? com_line() : nullptr, std::numeric_limits<double>::infinity());
    }
}

// A caller on the door's own standard I/O leaves no terminal for the
// sysop. Which port the drop file names is not known yet, so any port
// described as standard I/O counts.
bool caller_on_stdio(const std::vector<std::string>& args) {
    for (const std::string& a : args)
        if (strcasecmp(a.c_str(), "LOCAL") == 0) return false;
    for (int port = 0; port <= kHighestPort; ++port) {
        const char* line = std::getenv(("LINTEL_COM" + std::to_string(port)).c_str());
        if (line && strncasecmp(line, "stdio", 5) == 0) return true;
    }
    return false;
}

// A session in which the sysop is the caller ("LOCAL", "ADD") needs the
// sysop at a terminal that shows the whole screen: without one it would
// run blind until it is killed.
bool sysop_is_caller(const std::vector<std::string>& args) {
    const std::string tail = make_command_tail(args);
    return is_company_entry(tail) || read_switches(tail, "").local;
}

// What every port's line is, for telling standard error from it.
std::vector<std::string> port_line_descriptions(const Platform& on) {
    std::vector<std::string> lines;
    for (int port = 0; port <= kHighestPort; ++port) lines.push_back(port_line_description(port, on));
    return lines;
}

// The door under the error trap: the exit code it ends with. Why it gave
// up, when it did, goes to jobix.log here and to standard error later.
int run_trapped(const std::vector<std::string>& args, std::string& failure) {
    try {
        run_under_trap([&] { run_door(args); });
    } catch (const ProgramEnd& end) {
        failure = end.failure;
        if (!failure.empty()) log_session_end(failure);
        return end.exit_code;
    } catch (const RuntimeError& e) {
        // The trap itself failed (the log could not be written): not trapped again.
        failure = e.what();
        log_session_end(failure);
    }
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    // `jobix who` and `jobix watch [NODE]` talk to running nodes.
    if (const int code = run_monitor_command(words); code >= 0) return code;
    const CommandLine command = read_command_line(words);
    if (!command.error.empty()) {
        std::fprintf(stderr, "jobix: %s\n%s", command.error.c_str(), usage_text().c_str());
        return 1;
    }
    if (command.help || command.version) {
        std::fputs((command.help ? usage_text() : version_text()).c_str(), stdout);
        return 0;
    }
    const std::vector<std::string>& args = command.words;
    drop_file_option = command.drop_file;
    const int demo = command.demo_port;
    if (demo == 0 && sysop_is_caller(args)) {
        if (const std::string problem = local_terminal_problem(); !problem.empty()) {
            std::fprintf(stderr, "jobix: LOCAL and ADD need the sysop at a terminal of at least %d x %d; %s.\n",
                         kMinTermCols, kMinTermRows, problem.c_str());
            return 1;
        }
    }
    bool quiet = false;
    int code = 1;
    std::string failure;
    {
        PosixPlatform real(!caller_on_stdio(args));
        install_platform(&real);
        try {
            code = demo != 0 ? run_demo(demo, failure) : run_trapped(args, failure);
        } catch (const ProgramEnd& end) {
            code = end.exit_code;
        } catch (const std::exception& e) {
            failure = e.what();
            code = 1;
        }
        // Asked while the caller's line is still open (a socket the drop
        // file handed over is closed with it).
        quiet = stderr_is_callers_line(port_line_descriptions(real));
        caller_region_end();
        COMCLOSE();
        install_platform(nullptr);
    }
    // After the console has given the terminal back, so that it stays in view.
    if (!failure.empty() && !quiet) std::fprintf(stderr, "jobix: %s\n", failure.c_str());
    return code;
}
