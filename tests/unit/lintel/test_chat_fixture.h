// A remote ANSI caller on the fake platform with the local screen shown, a
// script of what the two people do whenever the door waits for a key, and
// the caller's terminal modelled by a second virtual screen.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "fake_door.h"
#include "lintel/chat.h"
#include "platform/fake_platform.h"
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

class ChatShowTest : public FakeDoorTest<ShellHookPlatform> {
protected:
    void SetUp() override {
        FakeDoorTest::SetUp();
        set_all_controls();
        chat_active = 0;
        sess.TimeLeft = 120;
        set_clock(12, 0, 0);
        ASSERT_EQ(open_remote_ansi_line(), 0);
        fake.on_idle = [this] { script.next(); };
    }

    // What happens the next times the door waits, one step per wait.
    WaitScript script;
    void caller_types(const std::string& s) {
        script.then([this, s] { fake.line->type(s); });
    }
    void sysop_types(const std::string& s) {
        script.then([this, s] {
            for (char c : s) fake.fake_console.push_key(std::string(1, c));
        });
    }
    void sysop_presses(int scan) {
        script.then([this, scan] { fake.fake_console.push_extended(scan); });
    }
    void sysop_escape() {
        script.then([this] { fake.fake_console.push_key("\x1b"); });
    }
    void then(std::function<void()> f) { script.then(std::move(f)); }

    // The characters of a row of the local screen.
    std::string row_text(int row) { return row_of(screen(), row); }
    // Everything the caller has been sent (caller_screen() shows it).
    const std::string& caller_bytes() { return fake.line->output(); }
};

}  // namespace jobix
