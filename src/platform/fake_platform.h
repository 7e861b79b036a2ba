// The platform for unit tests: a clock the test sets and advances, a
// headless console with a key queue, in-memory lines, a settable
// environment, and programs that are recorded instead of run. Waiting with
// nothing queued moves the clock to the deadline, so timeouts pass at once.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless_console.h"
#include "platform/memory_line.h"
#include "platform/platform.h"

namespace jobix {

class FakeClock : public Clock {
public:
    DateTime now() const override { return at(seconds_); }
    double monotonic() const override { return seconds_; }
    void sleep(double seconds) override { advance(seconds); }

    // Sets the local time of day (and date); monotonic time goes on from it.
    void set(const DateTime& t) {
        base_ = t;
        base_seconds_ = seconds_;
    }
    void advance(double seconds) { seconds_ += std::max(0.0, seconds); }

private:
    double seconds_ = 1000.0;
    double base_seconds_ = 1000.0;
    DateTime base_{1995, 3, 15, 12, 0, 0};

    DateTime at(double s) const;
};

class FakePlatform : public Platform {
public:
    FakeClock fake_clock;
    HeadlessConsole fake_console;
    // The line every port opens; a test may replace it before COMOPEN.
    std::shared_ptr<MemoryLine> line = std::make_shared<MemoryLine>();
    // What each opened port's line was described as (LINTEL_COM<N> or the
    // drop file's line); the fake line serves them all.
    std::vector<std::string> lines_made;
    std::map<std::string, std::string> environment;
    std::vector<std::vector<std::string>> programs_run;
    int shells_run = 0;
    int program_result = 0;
    // Called whenever the door waits with nothing to read: a test can type
    // the next keys here, as a person answering a prompt would.
    std::function<void()> on_idle;

    FakePlatform();

    Clock& clock() override { return fake_clock; }
    Console& console() override { return fake_console; }
    std::unique_ptr<Line> make_port_line(int port, std::string& error) override;
    void wait(Line* line, double deadline) override;
    Readiness wait_ready(Line* line, double deadline) override;
    // How many waits and readiness checks the door made: a loop that costs
    // one per key shows here.
    int waits = 0;
    std::string env(const std::string& name) const override {
        auto it = environment.find(name);
        return it == environment.end() ? std::string() : it->second;
    }
    int run_shell() override {
        ++shells_run;
        return 0;
    }
    int run_program(const std::vector<std::string>& argv, Line*) override {
        programs_run.push_back(argv);
        return program_result;
    }
};

}  // namespace jobix
