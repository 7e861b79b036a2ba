// The door's one wait on descriptors, with poll()'s meaning. The set stays
// registered with the kernel between waits (epoll): a wait on the same set
// as the last costs one system call, and the kernel does not walk every
// descriptor on each key. A set epoll cannot watch (a regular file,
// /dev/null) is polled.
#pragma once

#include <poll.h>

#include <cstdint>
#include <vector>

namespace jobix {

// Closes a descriptor that a wait may watch. Every such close goes through
// here: the kernel drops a closed descriptor from the registered set
// unseen, and a number handed out again would look registered still.
void close_descriptor(int fd);

class DescriptorWait {
public:
    DescriptorWait() = default;
    DescriptorWait(const DescriptorWait&) = delete;
    DescriptorWait& operator=(const DescriptorWait&) = delete;
    ~DescriptorWait();

    // As poll(fds, count, timeout_ms): the number of descriptors with
    // something in their revents, 0 on a timeout, -1 with errno set.
    int wait(pollfd* fds, nfds_t count, int timeout_ms);

private:
    bool same_set(const pollfd* fds, nfds_t count) const;
    bool update(const pollfd* fds, nfds_t count);
    bool start_afresh(const pollfd* fds, nfds_t count);

    int epoll_fd_ = -1;
    std::vector<pollfd> set_;  // as registered: descriptor and events
    uint64_t closes_ = 0;      // close_descriptor() calls when registered
    bool polled_ = true;       // the set is not (wholly) registered
};

}  // namespace jobix
