// Standard error told from the caller's line by the open file behind it,
// whatever the descriptor numbers: a socket handed over as 0, 1 and 2, or as
// fd:N beside a separate standard error.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/stderr_line.h"

namespace jobix {
namespace {

// Each case runs in a child, which may rearrange its own descriptors.
TEST(StderrLine, TellsTheCallersLineFromASeparateStandardError) {
    struct Case {
        const char* name;
        const char* line;       // the caller's line; "fd:" gets the socket's number
        bool stderr_on_socket;  // 2 is the caller's socket too
        bool stdio_on_socket;   // 0 and 1 are the caller's socket
        bool expected;
    } cases[] = {
        {"socket as fd:N, stderr apart", "fd:", false, false, false},
        {"socket as fd:N and as stderr", "fd:", true, false, true},
        {"stdio line, stderr apart", "stdio", false, true, false},
        {"stdio line, stderr the same socket", "stdio,telnet", true, true, true},
        {"no line described", nullptr, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const pid_t pid = ::fork();
        if (pid == 0) {
            int sv[2];
            if (::socketpair(AF_UNIX, SOCK_STREAM, 0, sv) != 0) std::_Exit(9);
            int apart[2];
            if (::pipe(apart) != 0) std::_Exit(9);
            ::dup2(c.stderr_on_socket ? sv[0] : apart[1], 2);
            if (c.stdio_on_socket) {
                ::dup2(sv[0], 0);
                ::dup2(sv[0], 1);
            }
            std::vector<std::string> lines;
            if (c.line) lines.push_back(std::string(c.line) + (std::string(c.line) == "fd:" ? std::to_string(sv[0]) : ""));
            lines.push_back("/dev/ttyS0");
            std::_Exit(stderr_is_callers_line(lines) ? 1 : 0);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), c.expected ? 1 : 0);
    }
}

}  // namespace
}  // namespace jobix
