// The node's side of the monitor socket: the run folder, publishing the
// socket under the node's name, the connections and their messages, and
// removing the socket again whatever way the program ends.
#include "platform/monitor_server.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "platform/descriptor_wait.h"

namespace jobix {

namespace {

// Connections at once (monitors and status questions); a new one beyond
// this pushes out the oldest that has not said what it wants.
constexpr size_t kMaxPeers = 8;
// Output queued for a monitor that does not read: beyond this it gets no
// more screen changes until it has caught up, then the whole screen.
constexpr size_t kMaxQueued = 64 * 1024;
constexpr std::string_view kShellKey("\0\x3F", 2);  // F5

// What a signal handler needs to remove the socket: plain data only.
struct Published {
    volatile sig_atomic_t active = 0;
    int dir_fd = -1;
    char name[64] = {};
};
Published g_published;

void remove_published() {
    if (!g_published.active) return;
    g_published.active = 0;
    ::unlinkat(g_published.dir_fd, g_published.name, 0);
}

constexpr int kEnding[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL};
struct sigaction g_previous[std::size(kEnding)];

void on_ending_signal(int sig, siginfo_t* info, void* ctx) {
    remove_published();
    size_t i = 0;
    while (i < std::size(kEnding) && kEnding[i] != sig) ++i;
    if (i == std::size(kEnding)) return;
    const struct sigaction& prev = g_previous[i];
    if (prev.sa_flags & SA_SIGINFO) {
        if (prev.sa_sigaction) prev.sa_sigaction(sig, info, ctx);
        return;
    }
    if (prev.sa_handler != SIG_DFL && prev.sa_handler != SIG_IGN) {
        prev.sa_handler(sig);
        return;
    }
    signal(sig, SIG_DFL);
    raise(sig);
}

void install_cleanup_once() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    struct sigaction sa{};
    sa.sa_sigaction = on_ending_signal;
    sa.sa_flags = SA_SIGINFO | SA_RESTART;
    sigemptyset(&sa.sa_mask);
    for (size_t i = 0; i < std::size(kEnding); ++i) {
        sigaction(kEnding[i], nullptr, &g_previous[i]);
        // A signal the BBS started us ignoring stays ignored.
        if (!(g_previous[i].sa_flags & SA_SIGINFO) && g_previous[i].sa_handler == SIG_IGN) continue;
        sigaction(kEnding[i], &sa, &g_previous[i]);
    }
    std::atexit(remove_published);
}

bool socket_address(const std::string& name, sockaddr_un& addr, socklen_t& len) {
    // Relative to the door's folder, so a deep folder never overflows the
    // address's 108 bytes.
    const std::string path = std::string(kRunFolder) + "/" + name;
    addr = sockaddr_un{};
    addr.sun_family = AF_UNIX;
    if (path.size() >= sizeof addr.sun_path) return false;
    std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
    len = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size() + 1);
    return true;
}

// Whether a node still listens on the socket of that name: false when the
// connection is refused or the name is gone.
enum class Probe { Live, Stale, Absent };
Probe probe(const std::string& name) {
    int fd = connect_run_socket(name);
    if (fd >= 0) {
        ::close(fd);
        return Probe::Live;
    }
    if (errno == ECONNREFUSED) return Probe::Stale;
    if (errno == ENOENT) return Probe::Absent;
    return Probe::Live;  // busy or not ours: leave it alone
}

bool same_user(int fd) {
#ifdef SO_PEERCRED
    ucred cred{};
    socklen_t len = sizeof cred;
    if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) == 0) return cred.uid == ::geteuid();
#else
    (void)fd;
#endif
    return true;  // the run folder's mode keeps others out
}

bool frames_equal(const Frame& a, const Frame& b) {
    return a.cells == b.cells && a.row == b.row && a.col == b.col && a.cursor_visible == b.cursor_visible;
}

}  // namespace

int open_run_folder(bool create, std::string& error) {
    if (create && ::mkdir(kRunFolder, 0700) != 0 && errno != EEXIST) {
        error = std::string("cannot make ") + kRunFolder + ": " + std::strerror(errno);
        return -1;
    }
    int fd = ::open(kRunFolder, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        error = std::string("cannot open ") + kRunFolder + ": " + std::strerror(errno);
        return -1;
    }
    struct stat st{};
    if (::fstat(fd, &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) {
        error = std::string(kRunFolder) + " belongs to another user";
        ::close(fd);
        return -1;
    }
    // Only the door's own user may reach the nodes' sockets.
    if ((st.st_mode & 077) != 0) ::fchmod(fd, 0700);
    return fd;
}

int connect_run_socket(const std::string& name) {
    sockaddr_un addr;
    socklen_t len = 0;
    if (!socket_address(name, addr, len)) {
        errno = ENAMETOOLONG;
        return -1;
    }
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), len) != 0) {
        const int err = errno;
        ::close(fd);
        errno = err;
        return -1;
    }
    return fd;
}

std::vector<std::string> live_node_sockets(int dir_fd) {
    std::vector<std::pair<int, std::string>> found;
    int copy = ::dup(dir_fd);
    if (copy < 0) return {};
    DIR* dir = ::fdopendir(copy);
    if (!dir) {
        ::close(copy);
        return {};
    }
    ::rewinddir(dir);  // the copy shares the folder's read position
    while (const dirent* e = ::readdir(dir)) {
        const std::optional<int> node = node_of_socket_name(e->d_name);
        if (node) found.emplace_back(*node, e->d_name);
    }
    ::closedir(dir);
    std::sort(found.begin(), found.end());
    std::vector<std::string> live;
    for (auto& [node, name] : found) {
        switch (probe(name)) {
            case Probe::Live:
                live.push_back(name);
                break;
            case Probe::Stale:
                ::unlinkat(dir_fd, name.c_str(), 0);
                break;
            case Probe::Absent:
                break;
        }
    }
    return live;
}

bool MonitorServer::open(int node, StatusSource status, std::string& error) {
    close();
    dir_fd_ = open_run_folder(true, error);
    if (dir_fd_ < 0) return false;
    auto fail = [&](const std::string& what) {
        error = what + ": " + std::strerror(errno);
        close();
        return false;
    };

    // Bound and listening under a name of its own first, then linked to the
    // node's name: a client never finds the node's name refusing connections
    // (and so taken for stale) while the node starts.
    const std::string pid = std::to_string(::getpid());
    const std::string temp = ".node" + std::to_string(node) + "-" + pid + ".new";
    ::unlinkat(dir_fd_, temp.c_str(), 0);
    sockaddr_un addr;
    socklen_t len = 0;
    if (!socket_address(temp, addr, len)) {
        errno = ENAMETOOLONG;
        return fail("cannot name the monitor socket");
    }
    listen_fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (listen_fd_ < 0) return fail("cannot make the monitor socket");
    const mode_t old_mask = ::umask(0177);
    const int bound = ::bind(listen_fd_, reinterpret_cast<sockaddr*>(&addr), len);
    ::umask(old_mask);
    if (bound != 0) return fail("cannot bind " + std::string(kRunFolder) + "/" + temp);
    ::fchmodat(dir_fd_, temp.c_str(), 0600, 0);
    if (::listen(listen_fd_, 8) != 0) {
        ::unlinkat(dir_fd_, temp.c_str(), 0);
        return fail("cannot listen on the monitor socket");
    }

    // The node's own name; a second door on the same node number adds its
    // process number.
    const std::string names[] = {monitor_socket_name(node),
                                 "node" + std::to_string(node) + "-" + pid + ".sock"};
    for (const std::string& name : names) {
        for (int attempt = 0; attempt < 2 && name_.empty(); ++attempt) {
            if (::linkat(dir_fd_, temp.c_str(), dir_fd_, name.c_str(), 0) == 0) {
                name_ = name;
            } else if (errno == EEXIST) {
                if (probe(name) == Probe::Live) break;
                ::unlinkat(dir_fd_, name.c_str(), 0);  // left by a node that was killed
            } else if (::faccessat(dir_fd_, name.c_str(), F_OK, AT_SYMLINK_NOFOLLOW) != 0 &&
                       ::renameat(dir_fd_, temp.c_str(), dir_fd_, name.c_str()) == 0) {
                name_ = name;  // a file system without hard links
            } else {
                break;
            }
        }
        if (!name_.empty()) break;
    }
    ::unlinkat(dir_fd_, temp.c_str(), 0);
    if (name_.empty()) {
        errno = EEXIST;
        return fail("cannot publish the monitor socket for node " + std::to_string(node));
    }

    node_ = node;
    status_ = std::move(status);
    g_published.active = 0;
    g_published.dir_fd = dir_fd_;
    std::snprintf(g_published.name, sizeof g_published.name, "%s", name_.c_str());
    g_published.active = 1;
    install_cleanup_once();
    return true;
}

void MonitorServer::close() {
    for (Peer& p : peers_) close_descriptor(p.fd);
    peers_.clear();
    keys_.clear();
    if (!name_.empty() && dir_fd_ >= 0) {
        g_published.active = 0;
        ::unlinkat(dir_fd_, name_.c_str(), 0);
    }
    name_.clear();
    close_descriptor(listen_fd_);
    if (dir_fd_ >= 0) ::close(dir_fd_);
    listen_fd_ = dir_fd_ = -1;
}

size_t MonitorServer::poll_fds(pollfd* fds, size_t max) const {
    if (listen_fd_ < 0) return 0;
    size_t n = 0;
    if (n < max) fds[n++] = pollfd{listen_fd_, POLLIN, 0};
    for (const Peer& p : peers_)
        if (n < max) fds[n++] = pollfd{p.fd, static_cast<short>(POLLIN | (p.out.empty() ? 0 : POLLOUT)), 0};
    return n;
}

void MonitorServer::accept_new() {
    for (;;) {
        int fd = ::accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if (!same_user(fd)) {
            ::close(fd);
            continue;
        }
        if (peers_.size() >= kMaxPeers) {
            auto idle = std::find_if(peers_.begin(), peers_.end(), [](const Peer& p) { return p.role == Role::New; });
            if (idle == peers_.end()) {
                ::close(fd);
                continue;
            }
            close_descriptor(idle->fd);
            peers_.erase(idle);
        }
        Peer p;
        p.fd = fd;
        peers_.push_back(std::move(p));
    }
}

void MonitorServer::serve(const VirtualScreen& screen) {
    if (listen_fd_ < 0) return;
    accept_new();
    for (Peer& p : peers_) {
        read_from(p, screen);
        // A monitor that fell behind catches up with the whole screen.
        if (p.out.empty() && !p.hang_up && p.role != Role::New && !p.shown) queue_screen(p, screen);
        flush(p);
    }
    drop_closed();
}

void MonitorServer::read_from(Peer& p, const VirtualScreen& screen) {
    char buf[1024];
    for (;;) {
        ssize_t n = ::recv(p.fd, buf, sizeof buf, 0);
        if (n > 0) {
            p.in.feed(std::string_view(buf, static_cast<size_t>(n)));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) p.hang_up = true, p.out.clear();
        break;
    }
    MonitorMsg type;
    std::string payload;
    while (!p.hang_up && p.in.next(type, payload)) handle(p, type, payload, screen);
    if (p.in.broken()) p.hang_up = true, p.out.clear();
}

void MonitorServer::handle(Peer& p, MonitorMsg type, const std::string& payload, const VirtualScreen& screen) {
    if (p.role == Role::New && type == MonitorMsg::Watch) {
        const bool controlled = std::any_of(peers_.begin(), peers_.end(), [](const Peer& o) { return o.role == Role::Control; });
        p.role = controlled ? Role::Watch : Role::Control;
        p.out += encode_message(MonitorMsg::Hello, (controlled ? "watch " : "control ") + std::to_string(node_));
        queue_screen(p, screen);
    } else if (p.role == Role::New && type == MonitorMsg::Query) {
        const NodeStatus s = status_ ? status_() : NodeStatus{node_, {}, {}, 0, 0, {}};
        p.out += encode_message(MonitorMsg::Status, encode_status(s));
        p.hang_up = true;
    } else if (p.role == Role::Control && type == MonitorMsg::Key) {
        // The shell needs the node's own terminal: never from a monitor.
        if (is_pc_key(payload) && payload != kShellKey) keys_.push_back(payload);
    }
    // Anything else (keys of a monitor that only watches) is not for us.
}

void MonitorServer::queue_screen(Peer& p, const VirtualScreen& screen) {
    if (p.out.size() > kMaxQueued) {
        p.shown.reset();
        return;
    }
    Frame now = frame_of(screen);
    if (p.shown && frames_equal(*p.shown, now)) return;
    p.out += encode_message(MonitorMsg::Screen, encode_screen(p.shown ? &*p.shown : nullptr, now));
    p.shown = std::move(now);
}

void MonitorServer::flush(Peer& p) {
    while (!p.out.empty()) {
        ssize_t n = ::send(p.fd, p.out.data(), p.out.size(), MSG_NOSIGNAL);
        if (n > 0) {
            p.out.erase(0, static_cast<size_t>(n));
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) p.hang_up = true, p.out.clear();
            return;
        }
    }
}

void MonitorServer::drop_closed() {
    auto gone = [](const Peer& p) { return p.hang_up && p.out.empty(); };
    for (Peer& p : peers_)
        if (gone(p)) close_descriptor(p.fd);
    peers_.erase(std::remove_if(peers_.begin(), peers_.end(), gone), peers_.end());
}

void MonitorServer::show(const VirtualScreen& screen) {
    bool any = false;
    for (Peer& p : peers_) {
        if (p.role == Role::New || p.hang_up) continue;
        queue_screen(p, screen);
        flush(p);
        any = true;
    }
    if (any) drop_closed();
}

void MonitorServer::forget_shown() {
    for (Peer& p : peers_) p.shown.reset();
}

void MonitorServer::beep() {
    for (Peer& p : peers_) {
        if (p.role == Role::New || p.hang_up) continue;
        p.out += encode_message(MonitorMsg::Beep);
        flush(p);
    }
    drop_closed();
}

std::string MonitorServer::take_key() {
    if (keys_.empty()) return {};
    std::string k = std::move(keys_.front());
    keys_.pop_front();
    return k;
}

size_t MonitorServer::attached() const {
    return static_cast<size_t>(std::count_if(peers_.begin(), peers_.end(), [](const Peer& p) { return p.role != Role::New && !p.hang_up; }));
}

}  // namespace jobix
