// The test platform's clock arithmetic, line factory and wait.
#include "platform/fake_platform.h"

#include "platform/port_lines.h"

namespace jobix {

DateTime FakeClock::at(double s) const {
    // Time of day moves on from the set moment; the date turns at midnight.
    const double whole = std::floor(s - base_seconds_);
    long secs = static_cast<long>(whole) + base_.hour * 3600L + base_.minute * 60L + base_.second;
    long days = secs / 86400;
    secs %= 86400;
    DateTime t = base_;
    t.hour = static_cast<int>(secs / 3600);
    t.minute = static_cast<int>(secs / 60 % 60);
    t.second = static_cast<int>(secs % 60);
    t.millisecond = static_cast<int>((s - base_seconds_ - whole) * 1000.0);
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (long i = 0; i < days; ++i) {
        bool leap = (t.year % 4 == 0 && t.year % 100 != 0) || t.year % 400 == 0;
        int len = kDays[t.month - 1] + (t.month == 2 && leap ? 1 : 0);
        if (++t.day > len) {
            t.day = 1;
            if (++t.month > 12) {
                t.month = 1;
                ++t.year;
            }
        }
    }
    return t;
}

namespace {

// The shared memory line, seen through a Line of its own so that the door
// may close and reopen it while the test keeps its handle.
class SharedLine : public Line {
public:
    explicit SharedLine(std::shared_ptr<MemoryLine> l) : l_(std::move(l)) {}
    bool open() override { return l_->open(); }
    void close() override { l_->close(); }
    bool is_open() const override { return l_->is_open(); }
    const std::string& error() const override { return l_->error(); }
    void purge() override { l_->purge(); }
    bool waiting() override { return l_->waiting(); }
    int read() override { return l_->read(); }
    bool carrier() override { return l_->carrier(); }
    void send(std::string_view b) override { l_->send(b); }
    bool hung_up() const override { return l_->hung_up(); }
    int poll_fd() const override { return l_->poll_fd(); }
    bool buffered() const override { return l_->buffered(); }
    void refresh() override { l_->refresh(); }
    bool can_go_stale() const override { return l_->can_go_stale(); }
    int raw_fd() const override { return l_->raw_fd(); }
    bool speaks_telnet() const override { return l_->speaks_telnet(); }

private:
    std::shared_ptr<MemoryLine> l_;
};

}  // namespace

// A drop file's lines belong to one session, as the platform does.
FakePlatform::FakePlatform() { forget_port_lines(); }

std::unique_ptr<Line> FakePlatform::make_port_line(int port, std::string& error) {
    const std::string description = port_line_description(port, *this);
    if (description.empty()) {
        error = "no serial port " + std::to_string(port);
        return nullptr;
    }
    lines_made.push_back(description);
    // The memory line's character set stands for its description's.
    auto shared = std::make_unique<SharedLine>(line);
    shared->set_charset(line->charset());
    return shared;
}

void FakePlatform::wait(Line* l, double deadline) {
    ++waits;
    if ((l && l->buffered()) || fake_console.has_keys()) return;
    if (on_idle) {
        on_idle();
        if ((l && l->buffered()) || fake_console.has_keys()) return;
    }
    if (std::isfinite(deadline) && deadline > fake_clock.monotonic())
        fake_clock.advance(deadline - fake_clock.monotonic());
}

Readiness FakePlatform::wait_ready(Line* l, double deadline) {
    // A line that hung up reads as ready at once, as a real one polls.
    // A moment already reached makes it a check, where nobody types.
    if (!(l && l->hung_up()) && deadline > fake_clock.monotonic())
        wait(l, deadline);
    else
        ++waits;
    return Readiness{l && (l->buffered() || l->hung_up()), fake_console.has_keys()};
}

}  // namespace jobix
