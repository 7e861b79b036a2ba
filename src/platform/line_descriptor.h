// What every caller's line over file descriptors shares: non-blocking input
// into a small receive buffer, sending through flow control, noticing a
// hang-up, and the optional telnet layer. Each backend only says how its
// descriptors come and go and where its carrier comes from.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/line.h"
#include "platform/telnet.h"

namespace jobix {

class DescriptorLine : public Line {
public:
    explicit DescriptorLine(bool telnet) : telnet_on_(telnet) {}

    bool open() final;
    void close() final;
    bool is_open() const final { return open_; }
    const std::string& error() const final { return error_; }

    void purge() final;
    bool waiting() final;
    int read() final;
    bool carrier() final;
    bool carrier_unread() final;
    void send(std::string_view bytes) final;
    bool hung_up() const final { return hung_up_; }

    int poll_fd() const final { return open_ ? in_fd_ : -1; }
    bool buffered() const final { return rx_pos_ < rx_.size(); }
    void refresh() override {}
    int raw_fd() const final { return open_ ? in_fd_ : -1; }
    int raw_output_fd() const final { return open_ ? out_fd_ : -1; }
    bool speaks_telnet() const final { return telnet_on_; }

    // How long send() waits for a line that takes nothing before it gives
    // the caller up as gone. The default matches the door's own inactivity
    // limit: a caller who held the output longer would be logged off anyway.
    void set_send_stall_limit(double seconds) { stall_limit_ = seconds; }

protected:
    // Makes the descriptors ready (in_fd / out_fd may be the same); false
    // with the reason in `error` when the line cannot be had.
    virtual bool attach(int& in_fd, int& out_fd, std::string& error) = 0;
    // Lets the descriptors go; the line's flags are already restored.
    virtual void detach(int in_fd, int out_fd) = 0;
    // The modem's carrier where the line has modem lines; true otherwise
    // (then only a hang-up ends the carrier).
    virtual bool modem_carrier(int /*fd*/) { return true; }

private:
    static constexpr std::size_t kReceiveBuffer = 256;

    // Reads what the descriptor holds into the buffer; true when it read
    // anything (telnet commands included).
    bool fill();
    void queue_replies(std::string_view replies);
    // Writes as much as the line takes; with `wait`, all of it (or until a
    // hang-up). Returns the number of bytes written.
    std::size_t write_out(std::string_view bytes, bool wait);
    void note_hang_up() { hung_up_ = true; }

    bool telnet_on_;
    Telnet telnet_;
    bool open_ = false;
    bool hung_up_ = false;
    bool out_is_socket_ = false;
    int in_fd_ = -1, out_fd_ = -1;
    int in_flags_ = -1, out_flags_ = -1;
    std::string error_;
    std::string rx_;
    std::size_t rx_pos_ = 0;
    std::string pending_replies_;
    double stall_limit_ = 300.0;
};

}  // namespace jobix
