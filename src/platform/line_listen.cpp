// Waiting for the one caller, and keeping the call across a close: closing
// the port does not hang up (as with a modem), so the connection is parked
// and the next line for the same address takes it over instead of waiting
// for someone new. The kernel ends it when the door exits.
#include "platform/line_listen.h"

#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>

#include "platform/descriptor_wait.h"

namespace jobix {

namespace {

std::map<std::string, int>& parked_calls() {
    static std::map<std::string, int> calls;
    return calls;
}

std::string address_key(const std::string& host, int port) { return host + " " + std::to_string(port); }

// A listening socket on host:port; -1 with `error` set when none can be had.
int listen_on(const std::string& host, int port, std::string& error) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    std::string service = std::to_string(port);
    if (int rc = getaddrinfo(host.c_str(), service.c_str(), &hints, &found); rc != 0) {
        error = "cannot listen on " + host + ":" + service + ": " + gai_strerror(rc);
        return -1;
    }
    int fd = -1;
    int err = 0;
    for (addrinfo* a = found; a && fd < 0; a = a->ai_next) {
        fd = ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0) {
            err = errno;
            continue;
        }
        int yes = 1;
        setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        if (::bind(fd, a->ai_addr, a->ai_addrlen) != 0 || ::listen(fd, 1) != 0) {
            err = errno;
            ::close(fd);
            fd = -1;
        }
    }
    freeaddrinfo(found);
    if (fd < 0) error = "cannot listen on " + host + ":" + service + ": " + std::strerror(err);
    return fd;
}

}  // namespace

bool ListenLine::attach(int& in_fd, int& out_fd, std::string& error) {
    auto& parked = parked_calls();
    if (auto it = parked.find(address_key(host_, port_)); it != parked.end()) {
        in_fd = out_fd = it->second;
        parked.erase(it);
        return true;
    }
    int listener = listen_on(host_, port_, error);
    if (listener < 0) return false;
    if (call_wait_) {
        const std::string address = (host_.find(':') != std::string::npos ? "[" + host_ + "]" : host_) + ":" +
                                    std::to_string(port_);
        if (!call_wait_(listener, address)) {
            ::close(listener);
            error = "the sysop gave up waiting for a call on " + address;
            return false;
        }
    }
    int call;
    do {
        call = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    } while (call < 0 && (errno == EINTR || errno == ECONNABORTED));
    int err = errno;
    ::close(listener);
    if (call < 0) {
        error = std::string("no caller came in: ") + std::strerror(err);
        return false;
    }
    in_fd = out_fd = call;
    return true;
}

void ListenLine::detach(int fd, int) {
    auto [it, fresh] = parked_calls().emplace(address_key(host_, port_), fd);
    if (!fresh) close_descriptor(fd);  // cannot happen with one line per address; never leak
}

}  // namespace jobix
