// A caller who comes in over TCP: "listen:HOST:PORT" waits for exactly one
// connection and speaks telnet on it, for trying the door with any telnet
// client and for tests.
#pragma once

#include <string>

#include "platform/line_descriptor.h"

namespace jobix {

class ListenLine : public DescriptorLine {
public:
    ListenLine(std::string host, int port) : DescriptorLine(true), host_(std::move(host)), port_(port) {}
    ~ListenLine() override { close(); }

protected:
    bool attach(int& in_fd, int& out_fd, std::string& error) override;
    void detach(int in_fd, int out_fd) override;

private:
    std::string host_;
    int port_;
};

}  // namespace jobix
