// The real wait primitive: it sleeps until the caller's line or the sysop's
// keyboard has input, or until the moment it was given, and never returns
// early on a timeout or an interrupting signal. Under it, the registered
// descriptor wait keeps poll()'s meaning as its set changes.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/time.h>
#include <unistd.h>

#include <fcntl.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include "platform/descriptor_wait.h"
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
        close_descriptor(r);
        close_descriptor(w);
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

// The readiness check names the side that has input, and only that side:
// a loop then reads nothing that would come back empty.
TEST_F(RealWait, ReadinessNamesTheSideWithInput) {
    struct Case {
        const char* what;
        bool line_input, held_bytes, key_input, esc_due;
        bool line, keys;
    } cases[] = {
        {"nothing", false, false, false, false, false, false},
        {"line input", true, false, false, false, true, false},
        {"bytes the line already holds", false, true, false, false, true, false},
        {"a key", false, false, true, false, false, true},
        {"a key and held bytes: both", false, true, true, false, true, true},
        {"both", true, false, true, false, true, true},
        {"a lone Esc whose moment has come", false, false, false, true, false, true},
    };
    for (const Case& c : cases) {
        Pipe line_in, key_in;
        FdLine l;
        l.fd = line_in.r;
        keys->fd = key_in.r;
        keys->esc_moment = c.esc_due ? now() - 1 : kForever;
        if (c.line_input) line_in.put();
        if (c.held_bytes) l.type("x");
        if (c.key_input) key_in.put();
        // A moment already past: a check that does not block.
        const Readiness r = p.wait_ready(&l, now() - 1);
        EXPECT_EQ(r.line, c.line) << c.what;
        EXPECT_EQ(r.keys, c.keys) << c.what;
    }
    keys->fd = key_pipe.r;
    keys->esc_moment = kForever;
    // Waiting: the side whose input ends the wait.
    key_pipe.put();
    const Readiness key = p.wait_ready(&line, now() + 30);
    EXPECT_FALSE(key.line);
    EXPECT_TRUE(key.keys);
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

// What the last wait registered is kept; these are the ways the set changes.
TEST(DescriptorWait, FollowsItsSetAsItChanges) {
    DescriptorWait w;
    Pipe a, b;
    pollfd both[] = {{a.r, POLLIN, 0}, {b.r, POLLIN, 0}};
    EXPECT_EQ(w.wait(both, 2, 0), 0);
    a.put();
    pollfd only_b[] = {{b.r, POLLIN, 0}};
    EXPECT_EQ(w.wait(only_b, 1, 0), 0) << "a descriptor left out of the set ends no wait";
    EXPECT_EQ(w.wait(both, 2, 0), 1) << "nor is it lost when it comes back";
    EXPECT_EQ(both[0].revents, POLLIN);
    EXPECT_EQ(both[1].revents, 0);
    // Other events for the same descriptor.
    pollfd writable[] = {{a.w, POLLIN, 0}};
    EXPECT_EQ(w.wait(writable, 1, 0), 0);
    writable[0].events = POLLOUT;
    EXPECT_EQ(w.wait(writable, 1, 0), 1);
    EXPECT_EQ(writable[0].revents, POLLOUT);
}

// The kernel forgets a closed descriptor; the number, handed to another
// file, must be watched again.
TEST(DescriptorWait, ANumberHandedOutAgainIsWatched) {
    DescriptorWait w;
    auto first = std::make_unique<Pipe>();
    const int number = first->r;
    pollfd fds[] = {{number, POLLIN, 0}};
    EXPECT_EQ(w.wait(fds, 1, 0), 0);
    first.reset();
    Pipe second;
    ASSERT_EQ(second.r, number);
    second.put();
    EXPECT_EQ(w.wait(fds, 1, 10000), 1);
    EXPECT_EQ(fds[0].revents, POLLIN);
    // A hang-up is reported like poll() reports it.
    close_descriptor(second.w);
    second.w = -1;
    char c;
    EXPECT_EQ(::read(second.r, &c, 1), 1);
    EXPECT_EQ(w.wait(fds, 1, 10000), 1);
    EXPECT_EQ(fds[0].revents, POLLHUP);
}

// /dev/null cannot be registered (a stdio line from it, say): such a set is
// polled, and is ready at once as poll() finds it.
TEST(DescriptorWait, ASetTheKernelCannotRegisterIsPolled) {
    DescriptorWait w;
    const int null = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(null, 0);
    Pipe a;
    pollfd fds[] = {{a.r, POLLIN, 0}, {null, POLLIN, 0}};
    EXPECT_EQ(w.wait(fds, 2, 10000), 1);
    EXPECT_EQ(fds[1].revents, POLLIN);
    pollfd pipe_only[] = {{a.r, POLLIN, 0}};
    EXPECT_EQ(w.wait(pipe_only, 1, 0), 0);
    a.put();
    EXPECT_EQ(w.wait(pipe_only, 1, 10000), 1);
    close_descriptor(null);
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
