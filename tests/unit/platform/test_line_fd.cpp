// The descriptor lines on real kernel objects: "fd:N" over a socketpair and
// a pty, "stdio" over pipes. Nothing here may block or raise SIGPIPE.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <pty.h>
#include <signal.h>
#include <unistd.h>

#include <string>
#include <thread>

#include "test_line_util.h"
#include "platform/line.h"
#include "platform/line_descriptor.h"

namespace jobix {
namespace {

using test::SocketPair;

std::unique_ptr<Line> opened(const std::string& description) {
    std::string error;
    auto line = make_line(description, error);
    EXPECT_TRUE(line) << error;
    if (line) {
        EXPECT_TRUE(line->open()) << line->error();
    }
    return line;
}

std::string read_all(Line& line) {
    std::string out;
    while (line.waiting()) out += static_cast<char>(line.read());
    return out;
}

TEST(FdLine, ReadsWithoutBlocking) {
    SocketPair pair;
    auto line = opened(pair.description());
    EXPECT_TRUE(line->carrier());
    EXPECT_FALSE(line->waiting());
    EXPECT_EQ(line->read(), 0);  // nothing there: returns at once
    test::write_all(pair.caller(), "hi\xff");
    EXPECT_TRUE(line->waiting());
    EXPECT_EQ(line->read(), 'h');
    EXPECT_EQ(line->read(), 'i');
    EXPECT_EQ(line->read(), 255);
    EXPECT_EQ(line->read(), 0);
    EXPECT_FALSE(line->hung_up());
}

TEST(FdLine, ReadsMoreThanItsBufferHoldsInOrder) {
    SocketPair pair;
    auto line = opened(pair.description());
    std::string sent;
    for (int i = 0; i < 3000; ++i) sent += static_cast<char>('a' + i % 26);
    test::write_all(pair.caller(), sent);
    EXPECT_EQ(read_all(*line), sent);
}

TEST(FdLine, PurgeDropsWhatTheKernelHoldsToo) {
    SocketPair pair;
    auto line = opened(pair.description());
    test::write_all(pair.caller(), std::string(2000, 'x'));
    line->purge();
    EXPECT_FALSE(line->waiting());
    test::write_all(pair.caller(), "k");
    EXPECT_EQ(read_all(*line), "k");
}

TEST(FdLine, HangUpNoticed) {
    // Each way the door can notice: input not yet read is still read first.
    const struct {
        const char* name;
        bool (*notice)(Line&);
    } ways[] = {
        {"waiting", [](Line& l) { return !l.waiting(); }},
        {"carrier", [](Line& l) { return !l.carrier(); }},
        {"send", [](Line& l) { l.send("after the end"); return true; }},
    };
    for (const auto& way : ways) {
        SocketPair pair;
        auto line = opened(pair.description());
        pair.hang_up();
        EXPECT_TRUE(way.notice(*line)) << way.name;
        EXPECT_TRUE(line->hung_up()) << way.name;
        EXPECT_FALSE(line->carrier()) << way.name;
        EXPECT_FALSE(line->waiting()) << way.name;
        line->send("still harmless");
    }
}

TEST(FdLine, ResetByPeerIsAHangUp) {
    SocketPair pair;
    auto line = opened(pair.description());
    line->send("unread by the caller");
    pair.hang_up();  // closing with unread data resets the connection
    EXPECT_FALSE(line->waiting());
    EXPECT_TRUE(line->hung_up());
}

TEST(FdLine, CloseLeavesTheDescriptorAsItWas) {
    SocketPair pair;
    int before = fcntl(pair.door(), F_GETFL);
    auto line = opened(pair.description());
    EXPECT_TRUE(fcntl(pair.door(), F_GETFL) & O_NONBLOCK);
    line->close();
    EXPECT_EQ(fcntl(pair.door(), F_GETFL), before);
    // Still open and usable: the BBS owns it, and the door may open it again.
    ASSERT_TRUE(line->open());
    test::write_all(pair.caller(), "again");
    EXPECT_EQ(read_all(*line), "again");
}

TEST(FdLine, MissingDescriptorDoesNotOpen) {
    std::string error;
    auto line = make_line("fd:987654", error);
    ASSERT_TRUE(line);
    EXPECT_FALSE(line->open());
    EXPECT_NE(line->error().find("987654"), std::string::npos);
    EXPECT_FALSE(line->carrier());
    EXPECT_FALSE(line->waiting());
    EXPECT_EQ(line->read(), 0);
}

TEST(FdLine, SendWaitsOutFlowControl) {
    SocketPair pair;
    auto line = opened(pair.description());
    const std::string big(1 << 20, 'q');  // far more than the socket buffers hold
    std::string got;
    std::thread caller([&] {
        char buf[65536];
        while (got.size() < big.size()) {
            ssize_t n = ::read(pair.caller(), buf, sizeof buf);
            if (n <= 0) break;
            got.append(buf, static_cast<std::size_t>(n));
        }
    });
    line->send(big);
    caller.join();
    EXPECT_FALSE(line->hung_up());
    EXPECT_EQ(got.size(), big.size());
}

TEST(FdLine, ACallerWhoNeverReadsIsGivenUpAfterTheStallLimit) {
    SocketPair pair;
    std::string error;
    auto made = make_line(pair.description(), error);
    auto* line = dynamic_cast<DescriptorLine*>(made.get());
    ASSERT_TRUE(line);
    line->set_send_stall_limit(0);
    ASSERT_TRUE(line->open());
    line->send(std::string(1 << 20, 'q'));
    EXPECT_TRUE(line->hung_up());
}

TEST(FdLine, PtyMasterLeavingIsAHangUp) {
    int master = -1, slave = -1;
    ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
    auto line = opened("fd:" + std::to_string(slave));
    line->send("ok");
    EXPECT_EQ(test::read_now(master), "ok");
    ::close(master);
    EXPECT_FALSE(line->waiting());
    EXPECT_TRUE(line->hung_up());
    line->close();
    ::close(slave);
}

TEST(FdLine, TelnetOnADescriptor) {
    SocketPair pair;
    auto line = opened(pair.description(",telnet"));
    EXPECT_EQ(test::read_now(pair.caller()), "\xff\xfb\x01\xff\xfb\x03\xff\xfd\x03");
    // inetutils telnet's answers, a key, Enter, byte 255, then a request we refuse
    test::write_all(pair.caller(), std::string("\xff\xfd\x01\xff\xfd\x03\xff\xfb\x03" "a\r\0\xff\xff\xff\xfd\x18", 17));
    EXPECT_EQ(read_all(*line), "a\r\xff");
    EXPECT_EQ(test::read_now(pair.caller()), "\xff\xfc\x18");
    line->send("\xff\r\n");
    EXPECT_EQ(test::read_now(pair.caller()), "\xff\xff\r\n");
}

// Standard input and output swapped for pipes for the length of a test;
// gtest's own output is held until they are back.
class SwappedStdio {
public:
    SwappedStdio() {
        saved_in_ = dup(0);
        saved_out_ = dup(1);
        ::pipe(in_);
        ::pipe(out_);
        dup2(in_[0], 0);
        dup2(out_[1], 1);
    }
    ~SwappedStdio() {
        dup2(saved_in_, 0);
        dup2(saved_out_, 1);
        for (int fd : {saved_in_, saved_out_, in_[0], in_[1], out_[0], out_[1]})
            if (fd >= 0) ::close(fd);
    }
    int keyboard() const { return in_[1]; }
    int screen() const { return out_[0]; }
    void close_screen() {
        ::close(out_[0]);
        out_[0] = -1;
    }
    void close_keyboard() {
        ::close(in_[1]);
        in_[1] = -1;
    }

private:
    int saved_in_ = -1, saved_out_ = -1;
    int in_[2] = {-1, -1}, out_[2] = {-1, -1};
};

TEST(StdioLine, SpeaksOnZeroAndOneAndRestoresTheirFlags) {
    std::string got, shown;
    bool nonblocking_while_open = false, restored = false, hung_up_at_eof = false;
    {
        SwappedStdio io;
        int in_flags = fcntl(0, F_GETFL), out_flags = fcntl(1, F_GETFL);
        std::string error;
        auto line = make_line("stdio", error);
        line->open();
        nonblocking_while_open = (fcntl(0, F_GETFL) & O_NONBLOCK) && (fcntl(1, F_GETFL) & O_NONBLOCK);
        test::write_all(io.keyboard(), "yes");
        got = read_all(*line);
        line->send("shown");
        shown = test::read_now(io.screen());
        io.close_keyboard();
        hung_up_at_eof = !line->carrier() && line->hung_up();
        line->close();
        restored = fcntl(0, F_GETFL) == in_flags && fcntl(1, F_GETFL) == out_flags;
    }
    EXPECT_EQ(got, "yes");
    EXPECT_EQ(shown, "shown");
    EXPECT_TRUE(nonblocking_while_open);
    EXPECT_TRUE(hung_up_at_eof);
    EXPECT_TRUE(restored);
}

TEST(StdioLine, ABrokenPipeIsAHangUpNotASignal) {
    bool hung_up = false, pipe_pending = true;
    {
        SwappedStdio io;
        std::string error;
        auto line = make_line("stdio", error);
        line->open();
        io.close_screen();
        line->send("nobody reads this");
        hung_up = line->hung_up();
        sigset_t pending;
        sigpending(&pending);
        pipe_pending = sigismember(&pending, SIGPIPE) == 1;
    }
    EXPECT_TRUE(hung_up);  // and the test process is still alive
    EXPECT_FALSE(pipe_pending);
}

}  // namespace
}  // namespace jobix
