// The fake platform set up for prompted input and the supervision: a remote
// ANSI caller (or a local session) with the local screen shown, a script of
// what happens each time the door waits, and both screens to read back.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "display/error_trap.h"
#include "display/terminal_io.h"
#include "fake_door.h"
#include "lintel/caller_escape.h"
#include "lintel/chat.h"
#include "lintel/door_start.h"
#include "lintel/input.h"
#include "platform/serial.h"
#include "session/framework.h"
#include "session/program_end.h"
#include "session/session_ops.h"
#include "session/session_record.h"
#include "temp_tree.h"

namespace jobix {

class InputTest : public FakeDoorTest<> {
protected:
    void SetUp() override {
        FakeDoorTest::SetUp();
        // The ways out write the door's logs into its folder.
        ASSERT_TRUE(folder.enter());
        set_all_controls();
        run_error = {};
        command_tail.clear();
        chat_active = 0;
        skip_input_newline = 0;
        caller_escape_filter().reset();
        sess.ComPort = 1;
        sess.TimeLeft = 120;
        set_clock(12, 0, 5);
        ASSERT_EQ(open_remote_ansi_line(), 0);
        set_carrier_lost_path(CARRIERLOST);
        set_carrier_loss_handler(CARRIERLOST);
        arm_carrier_event(true);
        fake.on_idle = [this] {
            ++waits;
            script.next();
        };
    }
    void TearDown() override {
        set_carrier_lost_path(nullptr);
        FakeDoorTest::TearDown();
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
        return program_end_code(f).has_value();
    }

    // What happens the next times the door waits, one step per wait.
    WaitScript script;
    void then(std::function<void()> f) { script.then(std::move(f)); }
    // The sysop's keys, queued at once.
    void sysop_types(const std::string& s) {
        for (char c : s) fake.fake_console.push_key(std::string(1, c));
    }

    std::string local_row(int row) { return row_of(screen(), row); }
    int32_t clock_seconds() { return CLOCKSECONDS(); }

    int waits = 0;
    TempTree folder{"input"};
};

}  // namespace jobix
