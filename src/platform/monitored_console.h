// The sysop's console with the node's monitor beside it: the console (a
// terminal or none) shows the screen and gives its keys as before, and every
// attached monitor gets the same screen, while the controlling monitor's
// keys join the console's own on the one local-key path.
#pragma once

#include <limits>
#include <memory>

#include "platform/console.h"
#include "platform/monitor_server.h"

namespace jobix {

class MonitoredConsole : public Console {
public:
    explicit MonitoredConsole(std::unique_ptr<Console> inner) : inner_(std::move(inner)) {}

    MonitorServer& monitor() { return monitor_; }
    Console& inner() { return *inner_; }

    VirtualScreen& screen() override { return inner_->screen(); }
    void write(std::string_view bytes) override {
        inner_->write(bytes);
        if (!held_) monitor_.show(inner_->screen());
    }
    void present() override {
        inner_->present();
        monitor_.show(inner_->screen());
    }
    void hold_painting(bool held) override {
        inner_->hold_painting(held);
        held_ = held;
    }
    std::string read_key() override {
        std::string key = inner_->read_key();
        return key.empty() ? monitor_.take_key() : key;
    }
    int poll_fd() const override { return inner_->poll_fd(); }
    double key_deadline() const override {
        // A monitor's key is already whole: due at once.
        return monitor_.has_key() ? -std::numeric_limits<double>::infinity() : inner_->key_deadline();
    }
    size_t service_fds(pollfd* fds, size_t max) const override {
        size_t n = inner_->service_fds(fds, max);
        return n + monitor_.poll_fds(fds + n, max - n);
    }
    void serve() override {
        inner_->serve();
        monitor_.serve(inner_->screen());
    }
    void repaint() override {
        inner_->repaint();
        monitor_.forget_shown();
        monitor_.show(inner_->screen());
    }
    void beep() override {
        inner_->beep();
        monitor_.beep();
    }
    void suspend() override { inner_->suspend(); }
    void resume() override {
        inner_->resume();
        monitor_.show(inner_->screen());
    }
    bool has_terminal() const override { return inner_->has_terminal(); }

private:
    std::unique_ptr<Console> inner_;
    MonitorServer monitor_;
    bool held_ = false;  // monitors too are shown at present() alone
};

}  // namespace jobix
