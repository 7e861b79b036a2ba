// The fake platform set up for prompted input and the supervision: a remote
// ANSI caller (or a local session) with the local screen shown, a script of
// what happens each time the door waits, and both screens to read back.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>

#include "display/error_trap.h"
#include "display/terminal_io.h"
#include "lintel/caller_escape.h"
#include "lintel/chat.h"
#include "lintel/door_start.h"
#include "lintel/input.h"
#include "platform/fake_platform.h"
#include "platform/serial.h"
#include "session/framework.h"
#include "session/program_end.h"
#include "session/session_ops.h"
#include "session/session_record.h"

namespace jobix {

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        install_platform(&fake);
        sess = SessionRecord{};
        fw = Framework{};
        fw.CRLF = "\r\n";
        fw.ESC = "\x1b";
        fw.SPACE = " ";
        fw.BACKSPACE = "\b";
        run_error = {};
        command_tail.clear();
        chat_active = 0;
        skip_input_newline = 0;
        caller_escape_filter().reset();
        sess.AnsiEnabled = -1;
        sess.ColorEnabled = -1;
        sess.LocalDisplay = -1;
        sess.LocalMode = 0;
        sess.ComPort = 1;
        sess.TimeLeft = 120;
        set_clock(12, 0, 5);
        screen().set_region(1, 23);
        ASSERT_EQ(COMOPEN(1, sess.IrqNumber, 0, 0, 0, 3, 0), 0);
        set_carrier_lost_path(CARRIERLOST);
        set_carrier_loss_handler(CARRIERLOST);
        arm_carrier_event(true);
        fake.on_idle = [this] {
            ++waits;
            if (script.empty()) return;
            auto step = std::move(script.front());
            script.pop_front();
            step();
        };
    }
    void TearDown() override {
        fake.on_idle = nullptr;
        COMCLOSE();
        arm_carrier_event(false);
        set_carrier_loss_handler(nullptr);
        set_carrier_lost_path(nullptr);
        install_platform(nullptr);
    }

    // The door started now, with its whole budget left.
    void set_clock(int hour, int minute, int second) {
        fake.fake_clock.set({1995, 3, 15, hour, minute, second});
        sess.DoorStartMinutes = static_cast<int16_t>(hour * 60 + minute);
        TIMEBUDGET();
    }
    void local_session() {
        COMCLOSE();
        sess.LocalMode = 1;
    }

    // An application answer: echo on, the echo colours of the answers.
    void ask(int16_t maximum, int16_t auto_return, int32_t limit = 0, int16_t echo = 1) {
        GETINPUT(maximum, limit, 14, 1, auto_return, "", 0, 0, 0, 0, echo);
    }
    // Runs `f`, which must end the session.
    template <typename F>
    bool ends(F f) {
        try {
            f();
        } catch (const ProgramEnd&) {
            return true;
        }
        return false;
    }

    // What happens the next times the door waits, one step per wait.
    std::deque<std::function<void()>> script;
    void then(std::function<void()> f) { script.push_back(std::move(f)); }
    void sysop_types(const std::string& s) {
        for (char c : s) fake.fake_console.push_key(std::string(1, c));
    }

    VirtualScreen& screen() { return fake.fake_console.screen(); }
    static std::string row_of(const VirtualScreen& s, int row) {
        std::string text;
        for (int c = 1; c <= 80; ++c) text.push_back(static_cast<char>(s.cell(row, c).ch));
        return text;
    }
    std::string local_row(int row) { return row_of(screen(), row); }
    // The caller's terminal: everything sent so far, shown.
    VirtualScreen caller_screen() {
        VirtualScreen s;
        s.feed(line.output());
        return s;
    }
    int32_t clock_seconds() { return CLOCKSECONDS(); }

    FakePlatform fake;
    MemoryLine& line = *fake.line;
    int waits = 0;
};

}  // namespace jobix
