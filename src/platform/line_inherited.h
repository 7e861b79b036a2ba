// A descriptor the BBS left open for the door (a socket or a pty) as the
// caller's line: "fd:N".
#pragma once

#include "platform/line_descriptor.h"

namespace jobix {

class InheritedLine : public DescriptorLine {
public:
    InheritedLine(int fd, bool telnet) : DescriptorLine(telnet), fd_(fd) {}
    ~InheritedLine() override { close(); }

protected:
    bool attach(int& in_fd, int& out_fd, std::string& error) override;
    // The descriptor stays open: the BBS owns it, and a later open needs it.
    void detach(int, int) override {}

private:
    int fd_;
};

}  // namespace jobix
