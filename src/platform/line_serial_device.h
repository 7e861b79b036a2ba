// A serial device as the caller's line: a modem port (/dev/ttyS0,
// /dev/ttyUSB0) or a pty, raw 8 bits with both kinds of flow control, at
// the speed the BBS left it.
#pragma once

#include <string>

#include "platform/line_descriptor.h"

namespace jobix {

class SerialDeviceLine : public DescriptorLine {
public:
    SerialDeviceLine(std::string path, bool telnet) : DescriptorLine(telnet), path_(std::move(path)) {}
    ~SerialDeviceLine() override { close(); }

    // Closes and reopens the device; the call stays up (no hang-up on close).
    void refresh() override;
    // A modem port can; a pty, which has no modem lines, cannot.
    bool can_go_stale() const override { return is_open() && has_modem_lines_; }

protected:
    bool attach(int& in_fd, int& out_fd, std::string& error) override;
    void detach(int in_fd, int out_fd) override;
    bool modem_carrier(int fd) override;

private:
    std::string path_;
    bool has_modem_lines_ = false;
};

}  // namespace jobix
