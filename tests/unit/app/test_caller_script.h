// A remote ANSI caller who answers the door's prompts from a script: at each
// prompt the caller's screen is kept as a snapshot, then the next answer is
// typed. The door's current directory is a scratch folder for the test.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "fake_door.h"
#include "platform/vscreen.h"
#include "session/framework.h"
#include "session/session_record.h"
#include "temp_tree.h"

namespace jobix {

// Script entry: no key; the caller lets the 180 seconds of a prompt pass.
inline const std::string kTimeOut = "<time-out>";

// Thrown from a prompt that the script has no answer left for.
struct ScriptEnded {};

// The caller's screen at one prompt.
struct Shot {
    VirtualScreen::Cells cells;

    const Cell& cell(int row, int col) const { return cells[(row - 1) * VirtualScreen::kCols + col - 1]; }
    // The row without trailing blanks.
    std::string row(int r) const {
        std::string s;
        for (int c = 1; c <= VirtualScreen::kCols; ++c) s.push_back(static_cast<char>(cell(r, c).ch));
        return s.erase(s.find_last_not_of(' ') + 1);
    }
    // Rows from..to run together at full width, so that a text the terminal
    // wrapped reads whole.
    std::string flat(int from, int to) const {
        std::string s;
        for (int r = from; r <= to; ++r)
            for (int c = 1; c <= VirtualScreen::kCols; ++c) s.push_back(static_cast<char>(cell(r, c).ch));
        return s;
    }
    // The title in the middle row of the bar, without the bar's blocks.
    std::string heading() const {
        std::string s = row(2);
        s.erase(0, s.find_first_not_of('\xdb'));
        return s.erase(s.find_last_not_of('\xdb') + 1);
    }
    int heading_col() const { return static_cast<int>(row(2).find_first_not_of('\xdb')) + 1; }
    // Rows from..to, one line each, trailing blank rows left out.
    std::string rows(int from, int to) const {
        std::string s;
        for (int r = from; r <= to; ++r) s += row(r) + "\n";
        while (!s.empty() && s.back() == '\n') s.pop_back();
        return s;
    }
    // Foreground of the first visible character of a row (-1 for a blank row).
    int colour(int r) const {
        for (int c = 1; c <= VirtualScreen::kCols; ++c)
            if (cell(r, c).ch != ' ') return cell(r, c).attr & 15;
        return -1;
    }
};

class CallerScript : public FakeDoorTest<> {
protected:
    void SetUp() override {
        FakeDoorTest::SetUp();
        app = AppState{};
        set_all_controls();
        sess.ComPort = 1;
        // Noon on the fake clock; time enough for many prompts let run out.
        sess.DoorStartMinutes = 720;
        sess.LogonMinutes = 720;
        sess.TimeLeft = 600;
        sess.TimeRemaining = 600;
        ASSERT_EQ(open_remote_ansi_line(), 0);
        fake.on_idle = [this] { prompt(); };
        ASSERT_TRUE(tree_.enter());
    }

public:
    void put(const std::string& name, const std::string& bytes) const { tree_.file(name, bytes); }
    // The installation's transfer batch files, as a sysop would leave them.
    void put_batch_files() const {
        for (const char* name : {"xdown.bat", "ydown.bat", "zdown.bat"}) put(name, "exec true\n");
    }
    std::string get(const std::string& name) const { return tree_.read(name); }

    // The answers for the coming prompts, one each.
    void answers(std::vector<std::string> keys) { keys_.assign(keys.begin(), keys.end()); }
    bool script_done() const { return keys_.empty(); }
    // The caller's screen as it stands now (after the last prompt too).
    Shot now() {
        caller_view_.feed(fake.line->take_output());
        return {caller_view_.cells()};
    }

    std::vector<Shot> shots;  // the caller's screen at each prompt, in order

private:
    void prompt() {
        shots.push_back(now());
        if (keys_.empty()) throw ScriptEnded{};
        const std::string key = keys_.front();
        keys_.pop_front();
        if (key == kTimeOut)
            fake.fake_clock.advance(181);
        else
            fake.line->type(key);
    }

    std::deque<std::string> keys_;
    VirtualScreen caller_view_;
    TempTree tree_{"jobix-app"};
};

}  // namespace jobix
