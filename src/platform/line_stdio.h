// The door's own standard input and output as the caller's line, as Linux
// BBS packages run stdio doors.
#pragma once

#include "platform/line_descriptor.h"

namespace jobix {

class StdioLine : public DescriptorLine {
public:
    explicit StdioLine(bool telnet) : DescriptorLine(telnet) {}
    ~StdioLine() override { close(); }

protected:
    bool attach(int& in_fd, int& out_fd, std::string&) override {
        in_fd = 0;
        out_fd = 1;
        return true;
    }
    // The descriptors stay: they are the door's own, and a later open needs them.
    void detach(int, int) override {}
};

}  // namespace jobix
