// The listening line: it takes one loopback connection, greets it with the
// telnet offers, and keeps the call across a close and reopen of the port.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "test_line_util.h"
#include "platform/line.h"

namespace jobix {
namespace {

// A port nobody listens on right now: the kernel picks one for a probe.
int free_port() {
    int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(probe, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&a), &len);
    ::close(probe);
    return ntohs(a.sin_port);
}

// Connects as a caller would, trying until the door listens (it does so on
// another thread) or a few seconds have gone.
int call_in(int port) {
    auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < give_up) {
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(static_cast<uint16_t>(port));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) return fd;
        ::close(fd);
        std::this_thread::yield();
    }
    return -1;
}

std::string read_some(int fd, std::size_t want) {
    std::string out;
    char buf[256];
    while (out.size() < want) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n <= 0) break;
        out.append(buf, static_cast<std::size_t>(n));
    }
    return out;
}

TEST(ListenLine, TakesOneCallerAndKeepsTheCallAcrossAReopen) {
    int port = free_port();
    std::string description = "listen::" + std::to_string(port), error;
    auto line = make_line(description, error);
    ASSERT_TRUE(line) << error;

    bool opened = false;
    std::thread door([&] { opened = line->open(); });
    int caller = call_in(port);
    door.join();
    ASSERT_GE(caller, 0);
    ASSERT_TRUE(opened) << line->error();

    EXPECT_EQ(read_some(caller, 9), "\xff\xfb\x01\xff\xfb\x03\xff\xfd\x03");
    test::write_all(caller, std::string("hi\r\0", 4));
    std::string got;
    for (int tries = 0; got.size() < 3 && tries < 100000; ++tries)
        if (line->waiting()) got += static_cast<char>(line->read());
    EXPECT_EQ(got, "hi\r");

    // Nobody else may come in: the listening socket is gone.
    int intruder = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_NE(::connect(intruder, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    ::close(intruder);

    // Closing the port and opening a new line for it keeps the same call.
    line.reset();
    EXPECT_EQ(test::read_now(caller), "");  // no end of file: still connected
    auto again = make_line(description, error);
    ASSERT_TRUE(again->open());
    again->send("back");
    EXPECT_EQ(read_some(caller, 4 + 9).substr(9), "back");  // after the repeated offers

    ::close(caller);
    EXPECT_FALSE(again->carrier());
    EXPECT_TRUE(again->hung_up());
}

TEST(ListenLine, AnAddressNotOnThisMachineIsAnError) {
    std::string error;
    auto line = make_line("listen:192.0.2.1:2323", error);
    ASSERT_TRUE(line);
    EXPECT_FALSE(line->open());
    EXPECT_NE(line->error().find("cannot listen"), std::string::npos) << line->error();
}

}  // namespace
}  // namespace jobix
