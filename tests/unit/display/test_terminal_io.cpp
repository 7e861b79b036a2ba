// The terminal I/O core on the fake platform: the output rule, the poll
// step, key codes, purges, the clock, pauses and the local backspace.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "display/output.h"
#include "display/terminal_io.h"
#include "fake_door.h"
#include "platform/serial.h"
#include "session/framework.h"
#include "session/program_end.h"
#include "session/session_record.h"

namespace jobix {
namespace {

struct CarrierLostSeen {};
[[noreturn]] void note_carrier_lost() { throw CarrierLostSeen{}; }

class TerminalIo : public FakeDoorTest<> {
protected:
    void SetUp() override {
        FakeDoorTest::SetUp();
        set_carrier_lost_path(nullptr);
    }
    void TearDown() override {
        set_carrier_lost_path(nullptr);
        FakeDoorTest::TearDown();
    }
    // A remote session on port 1, with or without the FOSSIL driver.
    void remote(int16_t fossil = 0) {
        sess.LocalMode = 0;
        sess.UseFossil = fossil;
        ASSERT_EQ(COMOPEN(1, fossil ? fw.fossil_status : sess.IrqNumber, 0, 0, 0, 3, fossil), 0);
    }

    HeadlessConsole& console = fake.fake_console;
};

TEST_F(TerminalIo, OutputRule) {
    struct Case {
        int16_t local_display, local_mode;
        bool on_screen, to_caller;
    } cases[] = {
        {-1, 0, true, true},
        {0, 0, false, true},
        {-1, 1, true, false},
        {0, 1, false, false},
        {1, 0, false, true},  // only -1 switches the local screen on
    };
    remote();
    for (const auto& c : cases) {
        sess.LocalDisplay = c.local_display;
        sess.LocalMode = c.local_mode;
        both_out("hello");
        EXPECT_EQ(console.take_written(), c.on_screen ? "hello" : "") << c.local_display << "/" << c.local_mode;
        EXPECT_EQ(line.take_output(), c.to_caller ? "hello" : "") << c.local_display << "/" << c.local_mode;
    }
}

TEST_F(TerminalIo, PollStepCallerCharacter) {
    struct Case {
        int16_t fossil;
        std::string typed;
        std::string caller;
        Charset charset = Charset::Auto;
    } cases[] = {
        {1, "*", ""},               // the FOSSIL side keeps "*" for itself
        {0, "*", "*"},
        {1, "A", "A"},
        {0, "", std::string(1, '\0')},  // nothing waiting: code 0, no key
        {0, "\x7f", "\b"},            // DEL is the caller's Backspace
        {0, "\x7f", "\b", Charset::Utf8},
        {0, "\xc3\xa9", "\x82", Charset::Utf8},  // e acute is one key
        {0, "\xc3\xa9", "\xc3", Charset::Cp437},
    };
    for (const auto& c : cases) {
        line.set_charset(c.charset);
        remote(c.fossil);
        line.type(c.typed);
        PolledKeys keys = poll_keys();
        EXPECT_EQ(keys.caller, c.caller) << c.fossil << " '" << c.typed << "'";
        EXPECT_EQ(keys.local, "");
        COMCLOSE();
        line.purge();
    }
}

TEST_F(TerminalIo, PollStepLocalModeReadsOnlyTheKeyboard) {
    sess.LocalMode = 1;
    line.type("X");
    console.push_extended(0x44);
    PolledKeys keys = poll_keys();
    EXPECT_EQ(keys.caller, "");
    EXPECT_EQ(keys.local, std::string("\0\x44", 2));
    EXPECT_TRUE(line.buffered());  // the port was never read
}

TEST_F(TerminalIo, PollStepTakesTheCarrierLostPath) {
    remote();
    line.type("A");
    line.hang_up();
    set_carrier_lost_path(note_carrier_lost);
    EXPECT_THROW(poll_keys(), CarrierLostSeen);
    // Without a path installed the program still ends.
    set_carrier_lost_path(nullptr);
    EXPECT_THROW(poll_keys(), ProgramEnd);
}

TEST_F(TerminalIo, KeyCode) {
    struct Case {
        std::string key;
        int code;
    } cases[] = {
        {"", 0},
        {"A", 65},
        {"\r", 13},
        {"\x1b", 27},
        {std::string("\0\x44", 2), 0x4400},  // F10
        {std::string("\0\x48", 2), 0x4800},  // Up
        {std::string("\0\x2d", 2), 0x2D00},  // Alt-X
        {std::string("\0\x47", 2), 0x4700},  // Home
    };
    for (const auto& c : cases) {
        fw.key_code = -1;
        KEYCODE(c.key);
        EXPECT_EQ(fw.key_code, c.code) << c.code;
    }
}

TEST_F(TerminalIo, PurgeInputModes) {
    struct Case {
        int16_t mode;
        bool line_purged, keys_flushed;
    } cases[] = {
        {1, true, false},
        {2, false, true},
        {0, true, true},
        {7, true, true},
    };
    remote();
    for (const auto& c : cases) {
        line.purge();
        FLUSHKEYBOARD();
        line.type("abc");
        console.push_key("x");
        console.push_key("y");
        PURGEINPUT(c.mode);
        EXPECT_EQ(!line.buffered(), c.line_purged) << c.mode;
        EXPECT_EQ(!console.has_keys(), c.keys_flushed) << c.mode;
    }
}

TEST_F(TerminalIo, PurgeInLocalModeWithoutAPort) {
    sess.LocalMode = 1;
    console.push_key("x");
    PURGEINPUT(0);
    EXPECT_FALSE(console.has_keys());
}

TEST_F(TerminalIo, ClockSeconds) {
    fake.fake_clock.set({1995, 3, 15, 12, 34, 56});
    EXPECT_EQ(CLOCKSECONDS(), 45296);
    fake.fake_clock.set({1995, 3, 15, 23, 59, 59});
    EXPECT_EQ(CLOCKSECONDS(), 86399);
    fake.fake_clock.advance(1);
    EXPECT_EQ(CLOCKSECONDS(), 0);
}

TEST_F(TerminalIo, PauseSecs) {
    struct Case {
        int16_t units;
        double seconds;
    } cases[] = {{0, 0}, {-3, 0}, {1, 18 / 18.2}, {5, 90 / 18.2}};
    for (const auto& c : cases) {
        double before = fake.fake_clock.monotonic();
        PAUSESECS(c.units);
        EXPECT_NEAR(fake.fake_clock.monotonic() - before, c.seconds, 1e-9) << c.units;
    }
}

TEST_F(TerminalIo, LocalBackspace) {
    struct Case {
        int row, col;
        int16_t erased_row, erased_col;
    } cases[] = {
        {5, 1, 4, 80},  // from column 1 to the end of the row above
        {5, 10, 5, 9},
        {1, 2, 1, 1},
        {1, 1, 1, 1},   // the top-left corner stays
    };
    VirtualScreen& screen = console.screen();
    for (const auto& c : cases) {
        screen.put(c.erased_row, c.erased_col, "X", 0x07);
        screen.set_attr(0x1E);
        screen.set_cursor(c.row, c.col);
        LOCALBACKSPACE();
        EXPECT_EQ(fw.cur_row, c.erased_row) << c.row << "," << c.col;
        EXPECT_EQ(fw.cur_col, c.erased_col) << c.row << "," << c.col;
        EXPECT_EQ(screen.cell(c.erased_row, c.erased_col), (Cell{' ', 0x1E})) << c.row << "," << c.col;
    }
}

}  // namespace
}  // namespace jobix
