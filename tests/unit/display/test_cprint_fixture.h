// The fake platform set up for the colour print and the screen helpers: a
// remote ANSI colour caller on a memory line, the local screen shown, and
// helpers to write expected bytes and read local cells.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/fake_platform.h"
#include "platform/serial.h"
#include "session/framework.h"
#include "session/session_record.h"

namespace jobix {

// Expected bytes are written with '$' for ESC so that tables stay readable.
inline std::string esc(std::string s) {
    for (char& c : s)
        if (c == '$') c = '\x1b';
    return s;
}

class DisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        install_platform(&fake);
        sess = SessionRecord{};
        fw = Framework{};
        fw.CRLF = "\r\n";
        fw.ESC = "\x1b";
        sess.AnsiEnabled = -1;
        sess.ColorEnabled = -1;
        sess.LocalDisplay = -1;
        sess.LocalMode = 0;
        fake.fake_console.screen().set_region(1, 23);
        ASSERT_EQ(COMOPEN(1, sess.IrqNumber, 0, 0, 0, 3, 0), 0);
    }
    void TearDown() override {
        COMCLOSE();
        install_platform(nullptr);
    }

    std::string caller() { return fake.line->take_output(); }
    std::string local() { return fake.fake_console.take_written(); }
    void forget_output() {
        caller();
        local();
    }
    VirtualScreen& screen() { return fake.fake_console.screen(); }
    // The characters of a local row, columns from..to.
    std::string row_text(int row, int from = 1, int to = 80) {
        std::string s;
        for (int c = from; c <= to; ++c) s.push_back(static_cast<char>(screen().cell(row, c).ch));
        return s;
    }

    FakePlatform fake;
};

}  // namespace jobix
