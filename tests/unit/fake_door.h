// The door on the fake platform for the unit tests of the session layer and
// those above it: a fresh session record `sess` and framework variables `fw`
// for every test, and the steps the layers' fixtures take from there (the
// control strings, a remote caller's line, the clock at the door's start).
// Each layer's fixture adds its own globals and helpers in its own file.
#pragma once

#include <cstdint>
#include <optional>

#include "fake_platform_test.h"
#include "session/framework.h"
#include "session/program_end.h"
#include "session/session_ops.h"
#include "session/session_record.h"
#include "text_lines.h"

namespace jobix {

// Runs `body`; the exit code when it ended the program, nothing when it
// returned.
template <class Body>
std::optional<int> program_end_code(Body body) {
    try {
        body();
    } catch (const ProgramEnd& end) {
        return end.exit_code;
    }
    return std::nullopt;
}

template <class Fake = FakePlatform>
class FakeDoorTest : public FakePlatformTest<Fake> {
protected:
    void SetUp() override {
        FakePlatformTest<Fake>::SetUp();
        sess = SessionRecord{};
        fw = Framework{};
    }

    // The control strings that DOORSTART sets for output: line end, escape.
    static void set_output_controls() {
        fw.CRLF = "\r\n";
        fw.ESC = "\x1b";
    }
    // Those and the two that erase a typed character.
    static void set_all_controls() {
        set_output_controls();
        fw.SPACE = " ";
        fw.BACKSPACE = "\b";
    }

    // A remote caller: port 1 open on the fake line, the session shown on the
    // local screen above the status rows. COMOPEN's result (0 when open).
    int16_t open_remote_line() {
        sess.LocalDisplay = -1;
        sess.LocalMode = 0;
        this->screen().set_region(1, 23);
        return COMOPEN(1, sess.IrqNumber, 0, 0, 0, 3, 0);
    }
    // The same caller with an ANSI colour terminal.
    int16_t open_remote_ansi_line() {
        sess.AnsiEnabled = -1;
        sess.ColorEnabled = -1;
        return open_remote_line();
    }

    // The door started now, with its whole budget left.
    void set_clock(int hour, int minute, int second) {
        this->clock_at(hour, minute, second);
        sess.DoorStartMinutes = static_cast<int16_t>(hour * 60 + minute);
        TIMEBUDGET();
    }
};

}  // namespace jobix
