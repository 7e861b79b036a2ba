// An in-memory caller's line for tests: the test queues what the caller
// types, reads back what the door sent, and can hang up.
#pragma once

#include <deque>
#include <string>
#include <utility>

#include "platform/line.h"

namespace jobix {

class MemoryLine : public Line {
public:
    // What the test does as the caller.
    void type(std::string_view bytes) { input_.insert(input_.end(), bytes.begin(), bytes.end()); }
    void hang_up() { hung_up_ = true; }
    std::string take_output() { return std::exchange(output_, {}); }
    const std::string& output() const { return output_; }
    int open_count() const { return open_count_; }
    bool fail_open = false;

    bool open() override {
        ++open_count_;
        if (fail_open) {
            error_ = "cannot open the line";
            return false;
        }
        open_ = true;
        return true;
    }
    void close() override { open_ = false; }
    bool is_open() const override { return open_; }
    const std::string& error() const override { return error_; }
    void purge() override { input_.clear(); }
    bool waiting() override { return !hung_up_ && !input_.empty(); }
    int read() override {
        if (input_.empty()) return 0;
        auto c = static_cast<unsigned char>(input_.front());
        input_.pop_front();
        return c;
    }
    bool carrier() override { return open_ && !hung_up_; }
    void send(std::string_view bytes) override {
        if (!hung_up_) output_.append(bytes);
    }
    bool hung_up() const override { return hung_up_; }
    int poll_fd() const override { return -1; }
    bool buffered() const override { return !input_.empty(); }
    void refresh() override { ++refresh_count; }
    bool can_go_stale() const override { return modem_lines; }
    int raw_fd() const override { return -1; }
    bool speaks_telnet() const override { return false; }

    int refresh_count = 0;
    bool modem_lines = false;  // a modem port, whose idle refresh reopens it

private:
    std::deque<char> input_;
    std::string output_;
    std::string error_;
    bool open_ = false;
    bool hung_up_ = false;
    int open_count_ = 0;
};

}  // namespace jobix
