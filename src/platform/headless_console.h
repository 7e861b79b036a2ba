// The console without a terminal: the virtual screen still runs and keeps
// every cell, nothing is displayed. Tests queue local keys into it.
#pragma once

#include <deque>
#include <string>
#include <utility>

#include "platform/console.h"

namespace jobix {

class HeadlessConsole : public Console {
public:
    // A node without a terminal keeps no copy of what it wrote: only tests
    // read it back, and a long session would pile it up.
    explicit HeadlessConsole(bool keep_written = true) : keep_written_(keep_written) {}

    VirtualScreen& screen() override { return screen_; }
    void write(std::string_view bytes) override {
        screen_.feed(bytes);
        if (keep_written_) written_.append(bytes);
        if (!held_) ++frames;
    }
    void present() override { ++frames; }
    void hold_painting(bool held) override { held_ = held; }
    std::string read_key() override {
        if (keys_.empty()) return {};
        std::string k = keys_.front();
        keys_.pop_front();
        return k;
    }
    int poll_fd() const override { return -1; }
    void beep() override { ++beeps; }
    void suspend() override { ++suspends; }
    void resume() override { ++resumes; }
    bool has_terminal() const override { return false; }

    // For tests: queue a key in the PC form ("a", or "\0" + scan code).
    void push_key(std::string key) { keys_.push_back(std::move(key)); }
    void push_extended(int scan) { keys_.push_back(std::string(1, '\0') + static_cast<char>(scan)); }
    bool has_keys() const { return !keys_.empty(); }
    // Everything written since the last take, as bytes.
    std::string take_written() { return std::exchange(written_, {}); }

    int beeps = 0, suspends = 0, resumes = 0;
    // The frames a terminal would have painted: each write not held, each
    // present.
    int frames = 0;

private:
    bool keep_written_;
    VirtualScreen screen_;
    std::deque<std::string> keys_;
    std::string written_;
    bool held_ = false;
};

}  // namespace jobix
