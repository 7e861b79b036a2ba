// The terminal console on a pseudo-terminal: raw mode while it runs and the
// terminal put back afterwards (also when a signal ends the program), keys
// read without waiting, and the lone Esc decided by the clock the test drives.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <string>

#include "platform/fake_platform.h"
#include "platform/key_decoder.h"
#include "platform/terminal_console.h"

namespace jobix {
namespace {

class Pty {
public:
    Pty() {
        master = posix_openpt(O_RDWR | O_NOCTTY);
        if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return;
        slave = open(ptsname(master), O_RDWR | O_NOCTTY);
        fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    }
    ~Pty() {
        if (slave >= 0) close(slave);
        if (master >= 0) close(master);
    }
    bool ok() const { return master >= 0 && slave >= 0; }

    // What the terminal received, until `needle` has come (or two seconds passed).
    std::string output_until(const std::string& needle) {
        for (;;) {
            if (!needle.empty() && received_.find(needle) != std::string::npos) break;
            pollfd p{master, POLLIN, 0};
            if (poll(&p, 1, needle.empty() ? 0 : 2000) <= 0) break;
            char buf[4096];
            ssize_t n = read(master, buf, sizeof buf);
            if (n <= 0) break;
            received_.append(buf, static_cast<size_t>(n));
        }
        return std::exchange(received_, {});
    }
    // Types bytes on the terminal's keyboard and waits until the console can read them.
    void type(const std::string& bytes) {
        ASSERT_EQ(write(master, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
        pollfd p{slave, POLLIN, 0};
        ASSERT_EQ(poll(&p, 1, 2000), 1);
    }
    tcflag_t lflag() const {
        termios t{};
        tcgetattr(slave, &t);
        return t.c_lflag;
    }

    int master = -1, slave = -1;

private:
    std::string received_;
};

constexpr tcflag_t kCooked = ECHO | ICANON | ISIG;

TEST(TerminalConsole, RawWhileRunningAndPutBackAfter) {
    Pty pty;
    ASSERT_TRUE(pty.ok());
    ASSERT_EQ(pty.lflag() & kCooked, kCooked);
    FakeClock clock;
    {
        TerminalConsole console(clock, pty.slave, pty.slave);
        EXPECT_EQ(pty.lflag() & kCooked, 0u);
        std::string start = pty.output_until("\x1b[2J");
        EXPECT_NE(start.find("\x1b[?1049h"), std::string::npos);

        console.write("\x1b[3;5H\x1b[1;33mHi");
        std::string painted = pty.output_until("Hi");
        EXPECT_NE(painted.find("\x1b[3;5H\x1b[0;93;40mHi"), std::string::npos);
        console.beep();
        EXPECT_EQ(pty.output_until("\a"), "\a");

        // The sysop's shell gets the terminal as it was, and the screen back after.
        console.suspend();
        EXPECT_EQ(pty.lflag() & kCooked, kCooked);
        EXPECT_NE(pty.output_until("\x1b[?1049l").find("\x1b[?1049l"), std::string::npos);
        EXPECT_EQ(console.read_key(), "");
        console.resume();
        EXPECT_EQ(pty.lflag() & kCooked, 0u);
        std::string repaint = pty.output_until("Hi");
        EXPECT_NE(repaint.find("\x1b[2J"), std::string::npos);
    }
    EXPECT_EQ(pty.lflag() & kCooked, kCooked);
    EXPECT_NE(pty.output_until("\x1b[?1049l").find("\x1b[?25h"), std::string::npos);
}

TEST(TerminalConsole, ReadsKeysWithoutWaiting) {
    Pty pty;
    ASSERT_TRUE(pty.ok());
    FakeClock clock;
    TerminalConsole console(clock, pty.slave, pty.slave);
    EXPECT_EQ(console.poll_fd(), pty.slave);
    EXPECT_EQ(console.read_key(), "");
    EXPECT_EQ(console.key_deadline(), std::numeric_limits<double>::infinity());

    pty.type("\x1bOP");
    EXPECT_EQ(console.read_key(), std::string("\0\x3B", 2));
    pty.type("\x1b[A");
    EXPECT_EQ(console.read_key(), std::string("\0\x48", 2));
    pty.type("\x1bx");
    EXPECT_EQ(console.read_key(), std::string("\0\x2D", 2));
    // Ctrl-C and Enter arrive as keys, not as a signal and a line feed.
    pty.type("\x03\r");
    EXPECT_EQ(console.read_key(), "\x03");
    EXPECT_EQ(console.key_deadline(), clock.monotonic());  // the Enter is due at once
    EXPECT_EQ(console.read_key(), "\r");

    // A lone Esc waits for the rest of a sequence until the timeout.
    pty.type("\x1b");
    EXPECT_EQ(console.read_key(), "");
    EXPECT_DOUBLE_EQ(console.key_deadline(), clock.monotonic() + kEscTimeout);
    clock.advance(kEscTimeout / 2);
    EXPECT_EQ(console.read_key(), "");
    clock.advance(kEscTimeout / 2);
    EXPECT_EQ(console.read_key(), "\x1b");
    EXPECT_EQ(console.key_deadline(), std::numeric_limits<double>::infinity());

    // Within the timeout the rest of the sequence still makes one key.
    pty.type("\x1b[");
    EXPECT_EQ(console.read_key(), "");
    pty.type("21~");
    EXPECT_EQ(console.read_key(), std::string("\0\x44", 2));
}

// A signal that ends the program puts the terminal back first.
TEST(TerminalConsole, SignalsRestoreTheTerminal) {
    for (int sig : {SIGTERM, SIGHUP, SIGINT, SIGQUIT}) {
        Pty pty;
        ASSERT_TRUE(pty.ok());
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            FakeClock clock;
            TerminalConsole console(clock, pty.slave, pty.slave);
            raise(sig);
            _exit(0);  // not reached
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << sig;
        EXPECT_EQ(WTERMSIG(status), sig);
        EXPECT_EQ(pty.lflag() & kCooked, kCooked) << sig;
        EXPECT_NE(pty.output_until("\x1b[?1049l").find("\x1b[?1049l"), std::string::npos) << sig;
    }
}

// exit() without unwinding (the way a program end may leave) restores too.
TEST(TerminalConsole, ExitRestoresTheTerminal) {
    Pty pty;
    ASSERT_TRUE(pty.ok());
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        static FakeClock clock;
        static TerminalConsole* never_destroyed = new TerminalConsole(clock, pty.slave, pty.slave);
        (void)never_destroyed;
        exit(3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3);
    EXPECT_EQ(pty.lflag() & kCooked, kCooked);
}

// A window made smaller than the screen says so instead of showing a cut
// screen; made big enough again, the whole screen is painted at once, from
// the wait, without waiting for the door's next output.
TEST(TerminalConsole, ResizedTooSmallSaysSoAndBackRepaintsAtOnce) {
    Pty pty;
    ASSERT_TRUE(pty.ok());
    auto resize = [&](unsigned short cols, unsigned short rows) {
        winsize ws{};
        ws.ws_col = cols;
        ws.ws_row = rows;
        ASSERT_EQ(ioctl(pty.master, TIOCSWINSZ, &ws), 0);
        raise(SIGWINCH);  // the pty is no controlling terminal here: no signal of its own
    };
    auto serve_when_ready = [](TerminalConsole& console) {
        pollfd fds[4];
        const size_t n = console.service_fds(fds, 4);
        ASSERT_EQ(n, 1u);
        ASSERT_EQ(poll(fds, n, 2000), 1);  // the wait would wake
        console.serve();
    };
    FakeClock clock;
    resize(80, 25);
    TerminalConsole console(clock, pty.slave, pty.slave);
    console.write("Hello");
    pty.output_until("Hello");

    resize(70, 20);
    serve_when_ready(console);
    EXPECT_NE(pty.output_until("this one is 70 x 20.").find("needs a window of 80 x 25"), std::string::npos);
    console.write(" there");
    EXPECT_EQ(pty.output_until(""), "");

    resize(100, 30);
    serve_when_ready(console);
    const std::string repaint = pty.output_until("Hello there");
    EXPECT_NE(repaint.find("\x1b[2J"), std::string::npos);

    // F9's display on: the whole screen again, whatever the terminal showed.
    console.repaint();
    EXPECT_NE(pty.output_until("Hello there").find("\x1b[2J"), std::string::npos);
}

TEST(TerminalConsole, WithoutATerminalTheConsoleIsHeadless) {
    FakeClock clock;
    EXPECT_FALSE(make_console(false, clock)->has_terminal());
}

}  // namespace
}  // namespace jobix
