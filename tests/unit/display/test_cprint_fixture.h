// The fake platform set up for the colour print and the screen helpers: a
// remote ANSI colour caller on a memory line, the local screen shown, and
// helpers to write expected bytes and read local cells.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "fake_door.h"

namespace jobix {

// Expected bytes are written with '$' for ESC so that tables stay readable.
inline std::string esc(std::string s) {
    for (char& c : s)
        if (c == '$') c = '\x1b';
    return s;
}

class DisplayTest : public FakeDoorTest<> {
protected:
    void SetUp() override {
        FakeDoorTest::SetUp();
        set_output_controls();
        ASSERT_EQ(open_remote_ansi_line(), 0);
    }

    std::string caller() { return fake.line->take_output(); }
    std::string local() { return fake.fake_console.take_written(); }
    void forget_output() {
        caller();
        local();
    }
    // The characters of a local row, columns from..to.
    std::string row_text(int row, int from = 1, int to = 80) { return row_of(screen(), row, from, to); }
};

}  // namespace jobix
