// The real wait primitive: it sleeps in poll() until the caller's line or
// the sysop's keyboard has input, or until the moment it was given, and
// never returns early on a timeout or an interrupting signal.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/time.h>
#include <unistd.h>

#include <cmath>
#include <functional>
#include <limits>

#include "platform/headless_console.h"
#include "platform/memory_line.h"
#include "platform/posix_platform.h"

namespace jobix {
namespace {

constexpr double kForever = std::numeric_limits<double>::infinity();

struct Pipe {
    int r = -1, w = -1;
    Pipe() {
        int fds[2];
        if (::pipe(fds) == 0) r = fds[0], w = fds[1];
    }
    ~Pipe() {
        ::close(r);
        ::close(w);
    }
    void put() const { EXPECT_EQ(::write(w, "x", 1), 1); }
};

// A line whose input arrives on a descriptor.
class FdLine : public MemoryLine {
public:
    int fd = -1;
    int poll_fd() const override { return fd; }
};

// A keyboard whose keys arrive on a descriptor, with a pending Esc moment.
class FdConsole : public HeadlessConsole {
public:
    int fd = -1;
    double esc_moment = kForever;
    int poll_fd() const override { return fd; }
    double key_deadline() const override { return esc_moment; }
};

class RealWait : public ::testing::Test {
protected:
    FdConsole* keys = new FdConsole;
    PosixPlatform p{std::unique_ptr<Console>(keys)};
    Pipe line_pipe, key_pipe;
    FdLine line;
    void SetUp() override {
        line.fd = line_pipe.r;
        keys->fd = key_pipe.r;
    }
    double now() { return p.clock().monotonic(); }
};

// Input ends the wait long before a far deadline.
TEST_F(RealWait, ReturnsOnInput) {
    struct Case {
        const char* what;
        std::function<void(const Pipe& line_in, const Pipe& key_in, FdLine& l)> arrange;
    } cases[] = {
        {"line input", [](const Pipe& in, const Pipe&, FdLine&) { in.put(); }},
        {"a key", [](const Pipe&, const Pipe& keys_in, FdLine&) { keys_in.put(); }},
        {"bytes the line already holds", [](const Pipe&, const Pipe&, FdLine& l) { l.type("x"); }},
    };
    for (const auto& c : cases) {
        Pipe line_in, key_in;
        FdLine l;
        l.fd = line_in.r;
        keys->fd = key_in.r;
        c.arrange(line_in, key_in, l);
        double deadline = now() + 30;
        p.wait(&l, deadline);
        EXPECT_LT(now(), deadline) << c.what;
    }
    keys->fd = key_pipe.r;
}

TEST_F(RealWait, ReturnsAtTheDeadlineAndNotBefore) {
    double deadline = now() + 0.02;
    p.wait(&line, deadline);
    EXPECT_GE(now(), deadline);
    p.wait(nullptr, now() - 1);  // a moment already past returns at once
}

TEST_F(RealWait, APendingEscEndsTheWaitAtItsMoment) {
    keys->esc_moment = now() + 0.02;
    p.wait(&line, kForever);
    EXPECT_GE(now(), keys->esc_moment);
}

void on_alarm(int) {}

TEST_F(RealWait, ASignalDoesNotCutTheWaitShort) {
    struct sigaction sa {}, old {};
    sa.sa_handler = on_alarm;  // no SA_RESTART: poll() fails with EINTR
    sigemptyset(&sa.sa_mask);
    ::sigaction(SIGALRM, &sa, &old);
    itimerval tick{{0, 2000}, {0, 2000}};
    ::setitimer(ITIMER_REAL, &tick, nullptr);
    double deadline = now() + 0.03;
    p.wait(nullptr, deadline);
    itimerval off{};
    ::setitimer(ITIMER_REAL, &off, nullptr);
    ::sigaction(SIGALRM, &old, nullptr);
    EXPECT_GE(now(), deadline);
}

TEST(PortLine, PortsNameTheirLines) {
    PosixPlatform p{std::make_unique<HeadlessConsole>()};
    std::string error;
    EXPECT_EQ(p.make_port_line(0, error), nullptr);
    EXPECT_EQ(error, "no serial port 0");
    ::setenv("LINTEL_COM7", "stdio", 1);
    error.clear();
    EXPECT_NE(p.make_port_line(7, error), nullptr) << error;
    ::setenv("LINTEL_COM7", "no such kind of line", 1);
    EXPECT_EQ(p.make_port_line(7, error), nullptr);
    EXPECT_FALSE(error.empty());
    ::unsetenv("LINTEL_COM7");
}

}  // namespace
}  // namespace jobix
