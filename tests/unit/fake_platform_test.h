// The fake platform installed for a unit test, and what the tests read back
// from it: the local screen and the caller's terminal. Platform layer only;
// fake_door.h adds the session's state on top.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <utility>

#include "platform/fake_platform.h"
#include "platform/memory_line.h"
#include "platform/serial.h"
#include "platform/vscreen.h"

namespace jobix {

// The characters of one row of a screen, columns from..to.
inline std::string row_of(const VirtualScreen& s, int row, int from = 1, int to = 80) {
    std::string text;
    for (int c = from; c <= to; ++c) text.push_back(static_cast<char>(s.cell(row, c).ch));
    return text;
}

// What happens the next times the door waits, one step per wait.
struct WaitScript : std::deque<std::function<void()>> {
    void then(std::function<void()> step) { push_back(std::move(step)); }
    // The step for this wait, when one is left.
    void next() {
        if (empty()) return;
        auto step = std::move(front());
        pop_front();
        step();
    }
};

// `Fake` is FakePlatform or a test's own kind of it.
template <class Fake = FakePlatform>
class FakePlatformTest : public ::testing::Test {
protected:
    void SetUp() override { install_platform(&fake); }
    // Nothing of the test is left behind: no wait hook, no open line, no
    // carrier-loss event armed or handled, no platform.
    void TearDown() override {
        fake.on_idle = nullptr;
        COMCLOSE();
        com_forget_charset_decision();
        arm_carrier_event(false);
        set_carrier_loss_handler(nullptr);
        install_platform(nullptr);
    }

    // The fake clock at a time of the tests' day, 15 March 1995.
    void clock_at(int hour, int minute, int second = 0) {
        fake.fake_clock.set({1995, 3, 15, hour, minute, second});
    }

    VirtualScreen& screen() { return fake.fake_console.screen(); }
    // The caller's terminal: everything sent so far, shown.
    VirtualScreen caller_screen() {
        VirtualScreen s;
        s.feed(line.output());
        return s;
    }

    Fake fake;
    MemoryLine& line = *fake.line;  // the line the fake platform started with
};

}  // namespace jobix
