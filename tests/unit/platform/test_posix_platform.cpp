// The real platform's programs: arguments reach the program as separate
// words, the caller's line becomes its standard I/O (directly, or relayed
// through the line when it speaks telnet), and the console is handed over
// while it runs.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/headless_console.h"
#include "platform/memory_line.h"
#include "platform/posix_platform.h"
#include "temp_tree.h"

namespace jobix {
namespace {

class Programs : public ::testing::Test {
protected:
    HeadlessConsole* console = new HeadlessConsole;
    PosixPlatform p{std::unique_ptr<Console>(console)};
    TempTree t;
};

TEST_F(Programs, ArgumentsAreSeparateWordsNeverShellText) {
    std::vector<std::string> words = {"two words", "$(echo injected)", "a;b", "*", ""};
    std::vector<std::string> argv = {"/bin/sh", "-c", "printf '%s|' \"$@\" > \"$0\"", t.path("out")};
    argv.insert(argv.end(), words.begin(), words.end());
    EXPECT_EQ(p.run_program(argv, nullptr), 0);
    EXPECT_EQ(t.read("out"), "two words|$(echo injected)|a;b|*||");
    EXPECT_EQ(console->suspends, 1);
    EXPECT_EQ(console->resumes, 1);
}

TEST_F(Programs, ExitStatusOfTheProgram) {
    struct Case {
        std::vector<std::string> argv;
        int status;
    } cases[] = {
        {{"sh", "-c", "exit 3"}, 3},
        {{"sh", "-c", "kill -9 $$"}, 128 + 9},
        {{"/no/such/program"}, -1},
        {{}, -1},
    };
    for (const auto& c : cases) EXPECT_EQ(p.run_program(c.argv, nullptr), c.status) << ::testing::PrintToString(c.argv);
}

// A line whose descriptor the program can use itself.
class SocketLine : public MemoryLine {
public:
    int fd = -1;
    int raw_fd() const override { return fd; }
};

TEST_F(Programs, ALinesDescriptorBecomesTheProgramsStandardIo) {
    int sv[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, sv), 0);
    ::fcntl(sv[1], F_SETFL, O_NONBLOCK);
    SocketLine line;
    line.fd = sv[1];
    ASSERT_EQ(::write(sv[0], "hello\n", 6), 6);
    EXPECT_EQ(p.run_program({"sh", "-c", "read x; echo \"got $x\""}, &line), 0);
    char buf[64] = {};
    ASSERT_EQ(::read(sv[0], buf, sizeof buf), 10);
    EXPECT_STREQ(buf, "got hello\n");
    EXPECT_TRUE(::fcntl(sv[1], F_GETFL) & O_NONBLOCK);  // the line's own mode is back
    ::close(sv[0]);
    ::close(sv[1]);
}

// A telnet line: the program's bytes go through the line's send() and read().
class TelnetLine : public MemoryLine {
public:
    bool speaks_telnet() const override { return true; }
};

TEST_F(Programs, ATelnetLineIsRelayedThroughTheLine) {
    TelnetLine line;
    line.open();
    line.type("hello\n");
    EXPECT_EQ(p.run_program({"sh", "-c", "read x; printf '[%s]\\377' \"$x\""}, &line), 0);
    EXPECT_EQ(line.output(), "[hello]\xFF");
}

TEST_F(Programs, ACallerHangingUpStopsTheProgram) {
    TelnetLine line;
    line.open();
    line.hang_up();
    EXPECT_EQ(p.run_program({"sleep", "5"}, &line), 128 + SIGHUP);
}

// A console standing for the sysop's terminal.
class TerminalLike : public HeadlessConsole {
public:
    bool has_terminal() const override { return true; }
};

TEST_F(Programs, TheShellIsTheSysopsOwn) {
    auto* terminal = new TerminalLike;
    PosixPlatform with_terminal{std::unique_ptr<Console>(terminal)};
    const char* old = std::getenv("SHELL");
    std::string saved = old ? old : "";
    ::setenv("SHELL", "/bin/false", 1);
    int status = with_terminal.run_shell();
    // Without a terminal no shell starts: it would take standard I/O, which
    // may be a stdio caller's line.
    int headless = p.run_shell();
    if (old)
        ::setenv("SHELL", saved.c_str(), 1);
    else
        ::unsetenv("SHELL");
    EXPECT_EQ(status, 1);
    EXPECT_EQ(terminal->suspends, 1);
    EXPECT_EQ(terminal->resumes, 1);
    EXPECT_EQ(headless, -1);
    EXPECT_EQ(console->suspends, 0);
}

}  // namespace
}  // namespace jobix
