// A node's monitor socket on a real Unix socket in a scratch door folder:
// the private run folder and socket, stale sockets of killed nodes cleared,
// one controlling monitor and the others watching, the screen sent to each,
// who's question answered, and the real wait serving all of it.
#include <gtest/gtest.h>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <optional>

#include "platform/headless_console.h"
#include "platform/monitor_server.h"
#include "platform/monitored_console.h"
#include "platform/posix_platform.h"
#include "temp_tree.h"

namespace jobix {
namespace {

// One monitor's end of a connection.
struct Peer {
    int fd = -1;
    MonitorReader in;
    explicit Peer(const std::string& name) : fd(connect_run_socket(name)) {}
    ~Peer() {
        if (fd >= 0) ::close(fd);
    }
    void send(MonitorMsg type, std::string_view payload = {}) {
        const std::string m = encode_message(type, payload);
        ASSERT_EQ(::send(fd, m.data(), m.size(), 0), static_cast<ssize_t>(m.size()));
    }
    // Everything that has arrived, without waiting.
    std::vector<std::pair<MonitorMsg, std::string>> received() {
        char buf[16384];
        for (;;) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 0) <= 0) break;
            ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0) {
                closed = true;
                break;
            }
            in.feed(std::string_view(buf, static_cast<size_t>(n)));
        }
        std::vector<std::pair<MonitorMsg, std::string>> out;
        MonitorMsg t;
        std::string p;
        while (in.next(t, p)) out.emplace_back(t, p);
        return out;
    }
    bool closed = false;
};

NodeStatus jane() { return {3, "Jane Smith", "stdio", 42, 7, "main menu"}; }

class MonitorSocket : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.enter()); }
    void TearDown() override {
        server.close();
        folder.leave();
    }
    mode_t mode_of(const std::string& rel) {
        struct stat st{};
        EXPECT_EQ(::lstat(rel.c_str(), &st), 0) << rel;
        return st.st_mode;
    }
    void open_server() {
        std::string error;
        ASSERT_TRUE(server.open(3, jane, error)) << error;
    }

    TempTree folder{"jobix-monitor"};
    MonitorServer server;
    VirtualScreen screen;
};

TEST_F(MonitorSocket, PrivateFolderAndSocketGoneWhenClosed) {
    open_server();
    EXPECT_EQ(server.socket_name(), "node3.sock");
    EXPECT_EQ(mode_of(".jobix") & 0777, 0700u);
    EXPECT_TRUE(S_ISSOCK(mode_of(".jobix/node3.sock")));
    EXPECT_EQ(mode_of(".jobix/node3.sock") & 0777, 0600u);
    server.close();
    EXPECT_FALSE(folder.exists(".jobix/node3.sock"));
    EXPECT_TRUE(std::filesystem::is_empty(folder.path(".jobix")));
}

TEST_F(MonitorSocket, AFolderOpenToOthersIsMadePrivate) {
    ASSERT_EQ(::mkdir(".jobix", 0777), 0);
    ::chmod(".jobix", 0777);
    open_server();
    EXPECT_EQ(mode_of(".jobix") & 0777, 0700u);
}

// A socket whose node was killed refuses connections: the next node of that
// number takes the name; one whose node runs is left alone.
TEST_F(MonitorSocket, StaleSocketsAreClearedLiveOnesKept) {
    ASSERT_EQ(::mkdir(".jobix", 0700), 0);
    {
        int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::strcpy(addr.sun_path, ".jobix/node3.sock");
        ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        ::close(fd);  // gone without removing its name
    }
    open_server();
    EXPECT_EQ(server.socket_name(), "node3.sock");

    MonitorServer second;
    std::string error;
    ASSERT_TRUE(second.open(3, jane, error)) << error;
    EXPECT_EQ(second.socket_name(), "node3-" + std::to_string(::getpid()) + ".sock");

    std::string why;
    int dir = open_run_folder(false, why);
    ASSERT_GE(dir, 0) << why;
    EXPECT_EQ(live_node_sockets(dir).size(), 2u);
    second.close();
    server.close();
    // Two stale ones now: who's look clears them both.
    for (const char* name : {".jobix/node3.sock", ".jobix/node4.sock"}) {
        int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::strcpy(addr.sun_path, name);
        ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        ::close(fd);
    }
    EXPECT_TRUE(live_node_sockets(dir).empty());
    for (const auto& e : std::filesystem::directory_iterator(folder.path(".jobix"))) ADD_FAILURE() << e.path();
    ::close(dir);
}

TEST_F(MonitorSocket, OneMonitorControlsTheOthersWatch) {
    open_server();
    screen.feed("Main menu");
    Peer first("node3.sock"), second("node3.sock");
    first.send(MonitorMsg::Watch);
    second.send(MonitorMsg::Watch);
    server.serve(screen);
    EXPECT_EQ(server.attached(), 2u);

    for (auto [peer, role] : {std::pair{&first, "control 3"}, std::pair{&second, "watch 3"}}) {
        auto got = peer->received();
        ASSERT_EQ(got.size(), 2u);
        EXPECT_EQ(got[0], std::make_pair(MonitorMsg::Hello, std::string(role)));
        VirtualScreen shown;
        ASSERT_EQ(got[1].first, MonitorMsg::Screen);
        ASSERT_TRUE(apply_screen(got[1].second, shown));
        EXPECT_EQ(shown.cells(), screen.cells());
    }

    // Keys: the controller's arrive in order, F5 (the shell) never; the
    // watcher's are not taken.
    first.send(MonitorMsg::Key, std::string("\0\x48", 2));
    first.send(MonitorMsg::Key, std::string("\0\x3F", 2));
    first.send(MonitorMsg::Key, "x");
    second.send(MonitorMsg::Key, "y");
    server.serve(screen);
    EXPECT_EQ(server.take_key(), std::string("\0\x48", 2));
    EXPECT_EQ(server.take_key(), "x");
    EXPECT_FALSE(server.has_key());

    // What changes reaches both; nothing is sent when nothing changed.
    screen.feed("\r\nChoice");
    server.show(screen);
    server.show(screen);
    server.beep();
    for (Peer* p : {&first, &second}) {
        auto got = p->received();
        ASSERT_EQ(got.size(), 2u);
        EXPECT_EQ(got[0].first, MonitorMsg::Screen);
        EXPECT_EQ(got[1].first, MonitorMsg::Beep);
    }

    // The controller leaves: the next monitor to attach controls.
    ::close(first.fd);
    first.fd = -1;
    server.serve(screen);
    EXPECT_EQ(server.attached(), 1u);
    Peer third("node3.sock");
    third.send(MonitorMsg::Watch);
    server.serve(screen);
    EXPECT_EQ(third.received().at(0).second, "control 3");
}

TEST_F(MonitorSocket, WhoIsAnsweredAndHungUpOn) {
    open_server();
    Peer who("node3.sock");
    who.send(MonitorMsg::Query);
    server.serve(screen);
    auto got = who.received();
    ASSERT_EQ(got.size(), 1u);
    ASSERT_EQ(got[0].first, MonitorMsg::Status);
    EXPECT_EQ(decode_status(got[0].second)->caller, "Jane Smith");
    EXPECT_TRUE(who.closed);
    EXPECT_EQ(server.attached(), 0u);
}

TEST_F(MonitorSocket, ABrokenStreamIsDropped) {
    open_server();
    Peer bad("node3.sock");
    bad.send(MonitorMsg::Watch);
    ASSERT_EQ(::send(bad.fd, "Zzz", 3, 0), 3);
    server.serve(screen);
    bad.received();
    EXPECT_TRUE(bad.closed);
    EXPECT_EQ(server.attached(), 0u);
}

// The door's one wait serves the socket itself: a question is answered
// without the wait ending, a monitor's key ends it like a console key.
TEST_F(MonitorSocket, TheWaitServesMonitorsAndReturnsForTheirKeys) {
    auto console = std::make_unique<MonitoredConsole>(std::make_unique<HeadlessConsole>());
    PosixPlatform p{std::move(console)};
    std::string error;
    ASSERT_TRUE(p.open_monitor(3, jane, error)) << error;

    Peer who("node3.sock");
    who.send(MonitorMsg::Query);
    const double until = p.clock().monotonic() + 0.05;
    p.wait(nullptr, until);
    EXPECT_GE(p.clock().monotonic(), until);  // the question did not end it
    auto answer = who.received();
    ASSERT_EQ(answer.size(), 1u);
    EXPECT_EQ(answer[0].first, MonitorMsg::Status);

    Peer watch("node3.sock");
    watch.send(MonitorMsg::Watch);
    watch.send(MonitorMsg::Key, std::string("\0\x44", 2));
    p.wait(nullptr, std::numeric_limits<double>::infinity());
    EXPECT_EQ(p.console().read_key(), std::string("\0\x44", 2));
    EXPECT_EQ(p.console().key_deadline(), std::numeric_limits<double>::infinity());
}

}  // namespace
}  // namespace jobix
