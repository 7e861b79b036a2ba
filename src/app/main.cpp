// jobix: the job-interview door. Installs the real platform and runs the
// door; every way out unwinds to here, and the terminal is put back as the
// platform goes. Until the service's start-up is in place it runs the demo:
//   jobix LOCAL          the test screen on the console only
//   jobix DEMO [PORT]    the same, mirrored to the caller on port PORT (1)
#include <strings.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "app/demo_screen.h"
#include "platform/posix_platform.h"
#include "platform/runtime_error.h"
#include "platform/serial.h"
#include "session/program_end.h"

namespace {

using namespace jobix;

struct DemoArgs {
    bool ok = false;
    int port = 0;  // 0: the console only
};

DemoArgs parse_args(const std::vector<std::string>& args) {
    if (args.size() == 1 && strcasecmp(args[0].c_str(), "LOCAL") == 0) return {true, 0};
    if (args.empty() || strcasecmp(args[0].c_str(), "DEMO") != 0 || args.size() > 2) return {};
    if (args.size() == 1) return {true, 1};
    const std::string& p = args[1];
    if (p.empty() || p.size() > 3) return {};
    for (char c : p)
        if (!std::isdigit(static_cast<unsigned char>(c))) return {};
    const int port = std::atoi(p.c_str());
    return port > 0 ? DemoArgs{true, port} : DemoArgs{};
}

// The local side first, then the caller, as every screen of the door does.
void both(const std::string& bytes, bool remote) {
    platform().console().write(bytes);
    if (remote) COMSEND(bytes);
}

// Shows the test screen and waits, without spinning, for one key from
// either side. Returns the exit code; `failure` says why it could not run.
int run_demo(int port, std::string& failure) {
    Console& console = platform().console();
    const bool remote = port > 0;
    if (remote) {
        console.write("\x1b[2J" + demo_waiting(port));
        int16_t irq = 0;
        if (COMOPEN(static_cast<int16_t>(port), irq, 0, 0, 0, 3, 0) != 0) {
            failure = "cannot open port " + std::to_string(port) + ": " + com_error();
            return 1;
        }
    } else if (!console.has_terminal()) {
        // Nobody to press a key: show nothing and end.
        return 0;
    }
    both(demo_screen(remote), remote);

    for (;;) {
        if (remote && COMNOCARRIER()) {
            console.write(demo_hangup());
            return 0;
        }
        const std::string key = console.read_key();
        if (!key.empty()) {
            both(demo_report(false, key), remote);
            return 0;
        }
        if (remote && COMWAITING()) {
            const int ch = COMREAD();
            if (ch != 0) {  // a NUL from the line is no key
                both(demo_report(true, std::string(1, static_cast<char>(ch))), remote);
                return 0;
            }
            continue;
        }
        // Until a key, a byte from the caller, a hang-up or a pending lone
        // Esc falling due (the console's own deadline).
        platform().wait(remote ? com_line() : nullptr, std::numeric_limits<double>::infinity());
    }
}

}  // namespace

int main(int argc, char** argv) {
    const DemoArgs demo = parse_args(std::vector<std::string>(argv + 1, argv + argc));
    if (!demo.ok) {
        std::fprintf(stderr,
                     "usage: jobix LOCAL          the test screen on this terminal\n"
                     "       jobix DEMO [PORT]    the same, mirrored to the caller on port PORT\n"
                     "                            (LINTEL_COM<PORT>, e.g. listen:127.0.0.1:2323)\n");
        return 2;
    }
    int code = 0;
    std::string failure;
    {
        // A caller on our own standard I/O leaves no terminal for the sysop.
        const char* line = demo.port > 0 ? std::getenv(("LINTEL_COM" + std::to_string(demo.port)).c_str())
                                         : nullptr;
        const bool line_is_stdio = line && std::string(line).rfind("stdio", 0) == 0;
        PosixPlatform real(!line_is_stdio);
        install_platform(&real);
        try {
            code = run_demo(demo.port, failure);
        } catch (const ProgramEnd& end) {
            code = end.exit_code;
        } catch (const RuntimeError& e) {
            failure = e.what();
            code = 1;
        }
        COMCLOSE();
        install_platform(nullptr);
    }
    // After the console has given the terminal back, so that it stays in view.
    if (!failure.empty()) std::fprintf(stderr, "jobix: %s\n", failure.c_str());
    return code;
}
