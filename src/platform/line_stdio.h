// The door's own standard input and output as the caller's line, as Linux
// BBS packages run stdio doors: on pipes, a socket or a pty, which is put
// in raw mode while the door holds it.
#pragma once

#include <termios.h>

#include "platform/line_descriptor.h"

namespace jobix {

class StdioLine : public DescriptorLine {
public:
    explicit StdioLine(bool telnet) : DescriptorLine(telnet) {}
    ~StdioLine() override { close(); }

protected:
    bool attach(int& in_fd, int& out_fd, std::string& error) override;
    // The descriptors stay: they are the door's own, and a later open needs
    // them. A terminal gets its settings back.
    void detach(int, int) override;

private:
    bool restore_ = false;
    termios saved_{};
};

}  // namespace jobix
