// The platform behind the door: clock, console, lines, the wait primitive,
// the environment and external programs. main() installs the real one;
// tests install FakePlatform.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/console.h"
#include "platform/line.h"
#include "platform/monitor_protocol.h"

namespace jobix {

// Which sides a wait found input on. A hang-up counts as input on the line:
// reading it is how the loss is noticed.
struct Readiness {
    bool line = false;
    bool keys = false;
};

class Platform {
public:
    virtual ~Platform() = default;

    virtual Clock& clock() = 0;
    virtual Console& console() = 0;

    // The line of port N as port_line_description() gives it. nullptr with
    // `error` set when no line can be made (no line for port 0, a bad
    // description).
    virtual std::unique_ptr<Line> make_port_line(int port, std::string& error) = 0;

    // Blocks until the line (may be nullptr) or the keyboard has input, or
    // until the monotonic moment `deadline`, whichever comes first.
    virtual void wait(Line* line, double deadline) = 0;
    // The same wait, saying which side ended it (neither when the moment
    // came), so that a loop reads only the side that has something: one
    // readiness check instead of a read of each side. A deadline already
    // past makes it a check that does not block.
    virtual Readiness wait_ready(Line* line, double deadline) {
        wait(line, deadline);
        return {true, true};
    }

    // Publishes the session for monitors (`jobix watch`, `jobix who`) as
    // node `node`; `status` answers who. False when the platform has no
    // monitor socket, or with the reason in `error` when it cannot make one.
    virtual bool open_monitor(int node, std::function<NodeStatus()> status, std::string& error) {
        (void)node;
        (void)status;
        (void)error;
        return false;
    }

    // An environment variable; empty when unset.
    virtual std::string env(const std::string& name) const = 0;

    // The sysop's shell ($SHELL, else /bin/sh) on the local console; returns
    // when it exits.
    virtual int run_shell() = 0;
    // Runs a program with its arguments as separate words and waits for it.
    // With a line, the program's standard input and output are the caller's
    // line (relayed through the telnet layer when the line speaks telnet).
    virtual int run_program(const std::vector<std::string>& argv, Line* line) = 0;
};

Platform& platform();
void install_platform(Platform* p);

}  // namespace jobix
