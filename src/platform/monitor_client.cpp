// `jobix who` and `jobix watch`: finding the nodes of this door folder,
// asking each for its status, and showing one node's screen on this
// terminal through the same console the node uses, with the same keys.
#include "platform/monitor_client.h"

#include <poll.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

#include "platform/cp437.h"
#include "platform/monitor_protocol.h"
#include "platform/monitor_server.h"
#include "platform/real_clock.h"
#include "platform/terminal_console.h"

namespace jobix {

namespace {

// How long a node may take to answer: it answers from its wait, at once,
// unless it is busy outside it (a transfer, the shell).
constexpr int kAnswerMs = 3000;

bool send_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n > 0) {
            bytes.remove_prefix(static_cast<size_t>(n));
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            return false;
        }
    }
    return true;
}

// Reads until one message of the wanted type has come, within the time.
std::optional<std::string> receive(int fd, MonitorReader& reader, MonitorMsg wanted, int ms) {
    MonitorMsg type;
    std::string payload;
    for (;;) {
        while (reader.next(type, payload))
            if (type == wanted) return payload;
        if (reader.broken()) return std::nullopt;
        pollfd p{fd, POLLIN, 0};
        int ready = ::poll(&p, 1, ms);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return std::nullopt;
        char buf[4096];
        ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return std::nullopt;
        reader.feed(std::string_view(buf, static_cast<size_t>(n)));
    }
}

std::optional<NodeStatus> ask_status(const std::string& name) {
    int fd = connect_run_socket(name);
    if (fd < 0) return std::nullopt;
    MonitorReader reader;
    std::optional<std::string> answer;
    if (send_all(fd, encode_message(MonitorMsg::Query))) answer = receive(fd, reader, MonitorMsg::Status, kAnswerMs);
    ::close(fd);
    return answer ? decode_status(*answer) : std::nullopt;
}

std::string utf8_of(const std::string& cp437) {
    std::string out;
    for (unsigned char c : cp437) append_utf8(out, cp437_to_unicode(c));
    return out;
}

// The sockets of the running nodes; none (and `error` set) without a run folder.
std::vector<std::string> running_nodes(std::string& error) {
    int dir = open_run_folder(false, error);
    if (dir < 0) return {};
    std::vector<std::string> names = live_node_sockets(dir);
    ::close(dir);
    if (names.empty()) error = "no node is running in this door folder";
    return names;
}

// A field cut or padded to a width, counted in characters (the name is
// UTF-8 by now).
std::string column(const std::string& text, size_t width) {
    std::string out;
    size_t chars = 0;
    for (size_t i = 0; i < text.size() && chars < width; ++chars) {
        size_t len = 1;
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0xF0) len = 4;
        else if (c >= 0xE0) len = 3;
        else if (c >= 0xC0) len = 2;
        out.append(text, i, len);
        i += len;
    }
    return out + std::string(width - chars, ' ');
}

bool is_word(const std::string& a, const char* word) { return strcasecmp(a.c_str(), word) == 0; }

std::optional<int> node_argument(const std::string& text) {
    if (text.empty() || text.size() > 5) return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    return std::stoi(text);
}

// Shows the node's screen until the sysop detaches or the node ends.
enum class WatchEnd { Detached, NodeEnded };
WatchEnd watch_loop(int fd, MonitorReader& reader, bool control) {
    RealClock clock;
    TerminalConsole console(clock);
    std::optional<std::string> first = receive(fd, reader, MonitorMsg::Screen, kAnswerMs);
    if (first) apply_screen(*first, console.screen());
    console.present();
    constexpr size_t kMaxFds = 8;
    for (;;) {
        MonitorMsg type;
        std::string payload;
        bool changed = false;
        while (reader.next(type, payload)) {
            if (type == MonitorMsg::Screen) changed = apply_screen(payload, console.screen()) || changed;
            if (type == MonitorMsg::Beep) console.beep();
        }
        if (changed) console.present();
        if (reader.broken()) return WatchEnd::NodeEnded;

        for (std::string key = console.read_key(); !key.empty(); key = console.read_key()) {
            if (key.size() == 1 && key[0] == kDetachKey) return WatchEnd::Detached;
            if (control && !send_all(fd, encode_message(MonitorMsg::Key, key))) return WatchEnd::NodeEnded;
        }

        pollfd fds[2 + kMaxFds];
        nfds_t count = 0;
        fds[count++] = pollfd{fd, POLLIN, 0};
        if (console.poll_fd() >= 0) fds[count++] = pollfd{console.poll_fd(), POLLIN, 0};
        count += console.service_fds(fds + count, kMaxFds);
        int timeout = -1;
        const double due = console.key_deadline();
        if (std::isfinite(due)) timeout = static_cast<int>(std::max(0.0, std::ceil((due - clock.monotonic()) * 1000.0)));
        int ready = ::poll(fds, count, timeout);
        if (ready < 0 && errno != EINTR) return WatchEnd::NodeEnded;
        if (ready <= 0) continue;
        console.serve();  // a resize of this terminal: painted at once
        if (fds[0].revents) {
            char buf[16384];
            ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN)) return WatchEnd::NodeEnded;
            if (n > 0) reader.feed(std::string_view(buf, static_cast<size_t>(n)));
        }
    }
}

}  // namespace

int run_who(std::FILE* out, std::FILE* err) {
    std::string error;
    const std::vector<std::string> names = running_nodes(error);
    if (names.empty()) {
        std::fprintf(err, "jobix: %s.\n", error.c_str());
        return 1;
    }
    std::fprintf(out, "%s\n", "NODE  CALLER                     LINE     MIN LEFT  IDLE S  DOING");
    for (const std::string& name : names) {
        const std::optional<NodeStatus> s = ask_status(name);
        const std::optional<int> node = node_of_socket_name(name);
        if (!s) {
            std::fprintf(out, "%4d  (busy: no answer)\n", node.value_or(0));
            continue;
        }
        std::fprintf(out, "%4d  %s %s %8d  %6d  %s\n", s->node, column(utf8_of(s->caller), 26).c_str(),
                     column(s->line, 8).c_str(), s->minutes_left, s->idle_seconds,
                     s->activity.empty() ? "start-up" : s->activity.c_str());
    }
    return 0;
}

int run_watch(int node) {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        std::fprintf(stderr, "jobix: watch needs a terminal to show the node's screen on.\n");
        return 1;
    }
    std::string error;
    std::vector<std::string> names = running_nodes(error);
    std::string chosen;
    for (const std::string& name : names)
        if (node != 0 && node_of_socket_name(name) == node) {
            chosen = name;
            break;
        }
    if (node == 0 && names.size() == 1) chosen = names[0];
    if (chosen.empty()) {
        if (node != 0 && error.empty()) error = "node " + std::to_string(node) + " is not running in this door folder";
        if (node == 0 && names.size() > 1) {
            error = "several nodes are running (";
            for (size_t i = 0; i < names.size(); ++i)
                error += (i ? ", " : "") + std::to_string(node_of_socket_name(names[i]).value_or(0));
            error += "); name one: jobix watch NODE";
        }
        std::fprintf(stderr, "jobix: %s.\n", error.c_str());
        return 1;
    }

    int fd = connect_run_socket(chosen);
    MonitorReader reader;
    std::optional<std::string> hello;
    if (fd >= 0 && send_all(fd, encode_message(MonitorMsg::Watch)))
        hello = receive(fd, reader, MonitorMsg::Hello, kAnswerMs);
    if (!hello) {
        if (fd >= 0) ::close(fd);
        std::fprintf(stderr, "jobix: the node on %s/%s does not answer.\n", kRunFolder, chosen.c_str());
        return 1;
    }
    const bool control = hello->rfind("control", 0) == 0;
    const std::string who = "node " + hello->substr(hello->find(' ') + 1);
    const WatchEnd end = watch_loop(fd, reader, control);
    ::close(fd);
    if (end == WatchEnd::NodeEnded)
        std::printf("jobix: %s has ended.\n", who.c_str());
    else
        std::printf("jobix: detached from %s; its session goes on.\n", who.c_str());
    if (!control) std::printf("jobix: another monitor had control: this one only watched.\n");
    return 0;
}

int run_monitor_command(const std::vector<std::string>& args) {
    if (args.empty()) return -1;
    if (is_word(args[0], "who") && args.size() == 1) return run_who(stdout, stderr);
    if (!is_word(args[0], "watch") || args.size() > 2) return -1;
    int node = 0;
    if (args.size() == 2) {
        const std::optional<int> n = node_argument(args[1]);
        if (!n || *n == 0) {
            std::fprintf(stderr, "jobix: watch: \"%s\" is no node number.\n", args[1].c_str());
            return 1;
        }
        node = *n;
    }
    return run_watch(node);
}

}  // namespace jobix
