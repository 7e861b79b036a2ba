// A remote ANSI caller on the fake platform with the local screen shown, a
// script of what the two people do whenever the door waits for a key, and
// the caller's terminal modelled by a second virtual screen.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>

#include "lintel/chat.h"
#include "platform/fake_platform.h"
#include "platform/serial.h"
#include "session/session_ops.h"
#include "session/framework.h"
#include "session/session_record.h"

namespace jobix {

// The fake platform whose sysop shell runs a test's hook instead.
class ShellHookPlatform : public FakePlatform {
public:
    std::function<void()> shell;
    int run_shell() override {
        ++shells_run;
        if (shell) shell();
        return 0;
    }
};

class ChatShowTest : public ::testing::Test {
protected:
    void SetUp() override {
        install_platform(&platform_);
        sess = SessionRecord{};
        fw = Framework{};
        fw.CRLF = "\r\n";
        fw.ESC = "\x1b";
        fw.SPACE = " ";
        fw.BACKSPACE = "\b";
        chat_active = 0;
        sess.AnsiEnabled = -1;
        sess.ColorEnabled = -1;
        sess.LocalDisplay = -1;
        sess.LocalMode = 0;
        sess.TimeLeft = 120;
        set_clock(12, 0, 0);
        screen().set_region(1, 23);
        ASSERT_EQ(COMOPEN(1, sess.IrqNumber, 0, 0, 0, 3, 0), 0);
        platform_.on_idle = [this] {
            if (script.empty()) return;
            auto step = std::move(script.front());
            script.pop_front();
            step();
        };
    }
    void TearDown() override {
        platform_.on_idle = nullptr;
        COMCLOSE();
        install_platform(nullptr);
    }

    // The door's start is now, so the whole budget is left.
    void set_clock(int hour, int minute, int second) {
        platform_.fake_clock.set({1995, 3, 15, hour, minute, second});
        sess.DoorStartMinutes = static_cast<int16_t>(hour * 60 + minute);
        TIMEBUDGET();
    }

    // What happens the next times the door waits, one step per wait.
    std::deque<std::function<void()>> script;
    void caller_types(const std::string& s) {
        script.push_back([this, s] { platform_.line->type(s); });
    }
    void sysop_types(const std::string& s) {
        script.push_back([this, s] {
            for (char c : s) platform_.fake_console.push_key(std::string(1, c));
        });
    }
    void sysop_presses(int scan) {
        script.push_back([this, scan] { platform_.fake_console.push_extended(scan); });
    }
    void sysop_escape() {
        script.push_back([this] { platform_.fake_console.push_key("\x1b"); });
    }
    void then(std::function<void()> f) { script.push_back(std::move(f)); }

    VirtualScreen& screen() { return platform_.fake_console.screen(); }
    // The characters of a row of the local screen.
    std::string row_text(int row) {
        std::string s;
        for (int c = 1; c <= 80; ++c) s.push_back(static_cast<char>(screen().cell(row, c).ch));
        return s;
    }
    // Everything the caller has been sent, and that shown on a terminal.
    const std::string& caller_bytes() { return platform_.line->output(); }
    VirtualScreen caller_screen() {
        VirtualScreen s;
        s.feed(caller_bytes());
        return s;
    }

    ShellHookPlatform platform_;
};

// The characters of one row of a screen.
inline std::string row_of(const VirtualScreen& s, int row) {
    std::string text;
    for (int c = 1; c <= 80; ++c) text.push_back(static_cast<char>(s.cell(row, c).ch));
    return text;
}

}  // namespace jobix
