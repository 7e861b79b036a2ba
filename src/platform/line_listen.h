// A caller who comes in over TCP: "listen:HOST:PORT" waits for exactly one
// connection and speaks telnet on it, for trying the door with any telnet
// client and for tests.
#pragma once

#include <string>

#include "platform/call_wait.h"
#include "platform/line_descriptor.h"

namespace jobix {

class ListenLine : public DescriptorLine {
public:
    ListenLine(std::string host, int port) : DescriptorLine(true), host_(std::move(host)), port_(port) {}
    ~ListenLine() override { close(); }

    // How the line waits for its caller; without one it sleeps in accept().
    void set_call_wait(CallWait wait) { call_wait_ = std::move(wait); }

protected:
    bool attach(int& in_fd, int& out_fd, std::string& error) override;
    void detach(int in_fd, int out_fd) override;

private:
    std::string host_;
    int port_;
    CallWait call_wait_;
};

}  // namespace jobix
