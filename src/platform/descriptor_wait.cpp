// The registered wait: epoll behind poll()'s interface, the set brought up
// to date by its differences.
#include "platform/descriptor_wait.h"

#include <sys/epoll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace jobix {

namespace {

uint64_t g_closes = 0;
constexpr nfds_t kMaxEvents = 32;

epoll_event event_for(const pollfd& p) {
    epoll_event e{};
    e.events = static_cast<uint16_t>(p.events);  // POLLIN and POLLOUT are EPOLLIN and EPOLLOUT
    e.data.fd = p.fd;
    return e;
}

const pollfd* find(const pollfd* from, const pollfd* to, int fd) {
    const pollfd* it = std::find_if(from, to, [fd](const pollfd& p) { return p.fd == fd; });
    return it == to ? nullptr : it;
}

const pollfd* find(const std::vector<pollfd>& set, int fd) { return find(set.data(), set.data() + set.size(), fd); }

}  // namespace

void close_descriptor(int fd) {
    if (fd < 0) return;
    ++g_closes;
    ::close(fd);
}

DescriptorWait::~DescriptorWait() {
    if (epoll_fd_ >= 0) ::close(epoll_fd_);
}

bool DescriptorWait::same_set(const pollfd* fds, nfds_t count) const {
    if (set_.size() != count) return false;
    for (nfds_t i = 0; i < count; ++i)
        if (set_[i].fd != fds[i].fd || set_[i].events != fds[i].events) return false;
    return true;
}

bool DescriptorWait::start_afresh(const pollfd* fds, nfds_t count) {
    if (epoll_fd_ >= 0) ::close(epoll_fd_);
    epoll_fd_ = ::epoll_create1(EPOLL_CLOEXEC);
    if (epoll_fd_ < 0) return false;
    for (nfds_t i = 0; i < count; ++i) {
        // The same descriptor twice is registered once, with its first events.
        if (find(fds, fds + i, fds[i].fd)) continue;
        epoll_event e = event_for(fds[i]);
        if (::epoll_ctl(epoll_fd_, EPOLL_CTL_ADD, fds[i].fd, &e) != 0) return false;
    }
    set_.assign(fds, fds + count);
    return true;
}

// A set that changed only in what it holds, with no descriptor closed since,
// is brought up to date entry by entry: a monitor coming or going, or one
// waiting to write, costs a call or two, not a new registration.
bool DescriptorWait::update(const pollfd* fds, nfds_t count) {
    if (polled_ || closes_ != g_closes || count > kMaxEvents) return false;
    for (const pollfd& old : set_) {
        if (find(fds, fds + count, old.fd)) continue;
        if (::epoll_ctl(epoll_fd_, EPOLL_CTL_DEL, old.fd, nullptr) != 0) return false;
    }
    for (nfds_t i = 0; i < count; ++i) {
        if (find(fds, fds + i, fds[i].fd)) continue;
        const pollfd* old = find(set_, fds[i].fd);
        epoll_event e = event_for(fds[i]);
        if (!old) {
            if (::epoll_ctl(epoll_fd_, EPOLL_CTL_ADD, fds[i].fd, &e) != 0) return false;
        } else if (old->events != fds[i].events) {
            if (::epoll_ctl(epoll_fd_, EPOLL_CTL_MOD, fds[i].fd, &e) != 0) return false;
        }
    }
    set_.assign(fds, fds + count);
    return true;
}

int DescriptorWait::wait(pollfd* fds, nfds_t count, int timeout_ms) {
    if (closes_ != g_closes || !same_set(fds, count)) {
        // A closed descriptor's number may belong to another file now, which
        // only a new registration sees.
        bool ok = update(fds, count) || (count <= kMaxEvents && start_afresh(fds, count));
        polled_ = !ok;
        closes_ = g_closes;
        if (!ok) set_.assign(fds, fds + count);
    }
    if (polled_) return ::poll(fds, count, timeout_ms);

    epoll_event events[kMaxEvents];
    const int n = ::epoll_wait(epoll_fd_, events, static_cast<int>(kMaxEvents), timeout_ms);
    if (n < 0) return -1;
    int ready = 0;
    for (nfds_t i = 0; i < count; ++i) {
        // Only what this entry asked for, and what poll() always reports.
        const auto asked = static_cast<uint16_t>(fds[i].events | POLLERR | POLLHUP);
        fds[i].revents = 0;
        for (int k = 0; k < n; ++k)
            if (events[k].data.fd == fds[i].fd) fds[i].revents = static_cast<short>(events[k].events & asked);
        if (fds[i].revents != 0) ++ready;
    }
    return ready;
}

}  // namespace jobix
