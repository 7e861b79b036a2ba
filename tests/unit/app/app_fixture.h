// Shared ground for the application's tests: a DOOR.SYS session on the fake
// platform's in-memory line, in a scratch folder that is the door's current
// directory, with a caller who types the next key of a script whenever the
// door waits for one.
#pragma once

#include <deque>
#include <string>

#include "app/app_state.h"
#include "lintel/door_start.h"
#include "lintel/lintel_fixture.h"

namespace jobix {

// A script entry that types nothing: the caller lets the prompt's 180
// seconds run out.
inline const std::string kLetTimePass = "<time passes>";

class AppTest : public LintelTest {
protected:
    void SetUp() override {
        LintelTest::SetUp();
        app = AppState{};
        fake.on_idle = [this] { next_key(); };
    }

    // A remote caller (JOHN DOE, port 1, 60 minutes left) whose DOOR.SYS
    // says no ANSI; `ansi` switches it on afterwards as the probe would.
    void start_remote_session(bool ansi) {
        put_remote_files();
        command_tail = "DOOR.CFG";
        DOORSTART();
        close_config_file();
        if (ansi) sess.AnsiEnabled = sess.ColorEnabled = -1;
        line.take_output();
    }

    // DOOR.CFG naming DOOR.SYS, for that caller.
    void put_remote_files() {
        put("DOOR.CFG", crlf({"DOOR.SYS", "Test BBS", "Sam", "Sysop"}));
        put("DOOR.SYS", crlf(door_sys_lines()));
    }

    // The caller's keys, one per wait of the door.
    void script(std::deque<std::string> keys) { keys_ = std::move(keys); }
    bool script_done() const { return keys_.empty() && idle_until_ < 0; }

    // How often `text` reached the caller.
    static int count(const std::string& haystack, const std::string& text) {
        return static_cast<int>(count_of(haystack, text));
    }

private:
    void next_key() {
        if (idle_until_ >= 0 && now() < idle_until_) return;
        idle_until_ = -1;
        if (keys_.empty()) return;
        const std::string key = keys_.front();
        keys_.pop_front();
        if (key == kLetTimePass)
            idle_until_ = now() + 181;
        else
            line.type(key);
    }

    std::deque<std::string> keys_;
    double idle_until_ = -1;
};

}  // namespace jobix
