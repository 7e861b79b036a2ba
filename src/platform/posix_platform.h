// The platform the door really runs on: the system clock, the sysop's
// terminal (or none), the caller's line of each port, a wait that sleeps in
// the kernel instead of spinning, and the programs the door starts.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/descriptor_wait.h"
#include "platform/monitored_console.h"
#include "platform/platform.h"
#include "platform/real_clock.h"

namespace jobix {

class PosixPlatform : public Platform {
public:
    // The console on standard input and output when `use_terminal` is set
    // and they are a terminal; main() clears it when the caller's line is
    // standard I/O itself. The console comes with the node's monitor
    // beside it.
    explicit PosixPlatform(bool use_terminal);
    // With a console of the caller's choosing (tests); a MonitoredConsole
    // brings its monitor.
    explicit PosixPlatform(std::unique_ptr<Console> console);
    ~PosixPlatform() override;

    Clock& clock() override { return clock_; }
    Console& console() override { return *console_; }
    std::unique_ptr<Line> make_port_line(int port, std::string& error) override;
    void wait(Line* line, double deadline) override;
    Readiness wait_ready(Line* line, double deadline) override;
    bool open_monitor(int node, std::function<NodeStatus()> status, std::string& error) override;
    std::string env(const std::string& name) const override;
    // -1 when the program could not be started; 128 + N when signal N
    // ended it; else its exit status.
    int run_shell() override;
    int run_program(const std::vector<std::string>& argv, Line* line) override;

private:
    RealClock clock_;  // before the console, which may time keys with it
    std::unique_ptr<Console> console_;
    MonitoredConsole* monitored_ = nullptr;  // console_ itself, when it has a monitor
    DescriptorWait waiter_;
};

}  // namespace jobix
