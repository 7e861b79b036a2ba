// A node's monitor socket: the door folder's run folder .jobix/ (mode 0700),
// the node's Unix socket in it (0600), the monitors attached to it (one
// controls, the others watch) and the status questions of `jobix who`.
// The socket is removed on every way out: the destructor, exit() and the
// signals that end the program; one left by a killed node is found stale
// (its connection refused) and removed by the next node or client.
#pragma once

#include <poll.h>

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/monitor_protocol.h"
#include "platform/renderer.h"
#include "platform/vscreen.h"

namespace jobix {

class MonitorServer {
public:
    using StatusSource = std::function<NodeStatus()>;

    MonitorServer() = default;
    ~MonitorServer() { close(); }
    MonitorServer(const MonitorServer&) = delete;
    MonitorServer& operator=(const MonitorServer&) = delete;

    // Listens as node `node` in the run folder of the current directory
    // (made when missing). False, with the reason, when it cannot.
    bool open(int node, StatusSource status, std::string& error);
    void close();
    bool is_open() const { return listen_fd_ >= 0; }
    // The socket's name inside the run folder ("node3.sock").
    const std::string& socket_name() const { return name_; }

    // For the wait: the listening socket and every connection.
    size_t poll_fds(pollfd* fds, size_t max) const;
    // Takes new connections, reads what came, answers and sends what is
    // queued; never blocks. `screen` is what a new monitor is shown first.
    void serve(const VirtualScreen& screen);
    // Sends every attached monitor what changed on the screen.
    void show(const VirtualScreen& screen);
    // The monitors no longer show a known screen: the next show() sends all.
    void forget_shown();
    void beep();

    // Keys of the controlling monitor, in the PC form.
    bool has_key() const { return !keys_.empty(); }
    std::string take_key();

    size_t attached() const;

private:
    enum class Role { New, Control, Watch };
    struct Peer {
        int fd = -1;
        Role role = Role::New;
        MonitorReader in;
        std::string out;
        std::optional<Frame> shown;  // nothing: send the whole screen next
        bool hang_up = false;        // once `out` is sent
    };

    int listen_fd_ = -1;
    int dir_fd_ = -1;
    int node_ = 0;
    std::string name_;
    StatusSource status_;
    std::vector<Peer> peers_;
    std::deque<std::string> keys_;

    void accept_new();
    void read_from(Peer& p, const VirtualScreen& screen);
    void handle(Peer& p, MonitorMsg type, const std::string& payload, const VirtualScreen& screen);
    void queue_screen(Peer& p, const VirtualScreen& screen);
    void flush(Peer& p);
    void drop_closed();
};

// The run folder of the current directory, opened as a folder descriptor:
// ours alone (made with mode 0700 when `create`; one that is not a folder
// of this user is refused). -1 with the reason when there is none.
int open_run_folder(bool create, std::string& error);

// Connects to a socket of the run folder; -1 with errno set when it cannot.
int connect_run_socket(const std::string& name);

// The node sockets of the run folder whose node still runs, in node order.
// Sockets left by nodes that ended without removing them (the connection
// is refused) are removed on the way.
std::vector<std::string> live_node_sockets(int dir_fd);

}  // namespace jobix
