// The caller's line: one connection to the caller, whatever carries it
// (serial device, standard I/O, an inherited descriptor, a listening socket,
// or memory in tests). Nothing here ever blocks on input.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/caller_charset.h"

namespace jobix {

class Line {
public:
    virtual ~Line() = default;

    // Opens the line; false when it cannot be opened, with the reason in error().
    virtual bool open() = 0;
    virtual void close() = 0;
    virtual bool is_open() const = 0;
    virtual const std::string& error() const = 0;

    // Discards every received byte not yet read.
    virtual void purge() = 0;
    // True when at least one received byte waits. Notices a hang-up.
    virtual bool waiting() = 0;
    // The next received byte (0..255), removed; 0 when nothing waits. Never blocks.
    virtual int read() = 0;
    // True while the carrier is present (false on a line that is not open).
    virtual bool carrier() = 0;
    // The carrier as far as it is known without reading: for a moment in
    // which the line had nothing to read (a hang-up would have made it
    // readable), so only the modem lines can still have news.
    virtual bool carrier_unread() { return is_open() && !hung_up(); }
    // Sends every byte, waiting while flow control holds the line; stops early
    // when the line hangs up.
    virtual void send(std::string_view bytes) = 0;
    // True once the line has noticed that the other side is gone.
    virtual bool hung_up() const = 0;

    // For the wait primitive: a descriptor that becomes readable when input
    // may have arrived (-1 when none), and whether bytes are already buffered.
    virtual int poll_fd() const = 0;
    virtual bool buffered() const = 0;

    // Closes and reopens a line that can go stale (a serial device), keeping
    // the call; a no-op on lines that cannot.
    virtual void refresh() = 0;
    // Whether the line can go stale while the caller is idle: only a device
    // with modem control lines (a modem port). Streams and ptys cannot, and
    // closing them would hang up whoever holds the other end.
    virtual bool can_go_stale() const { return false; }

    // For an external program (file transfer): the descriptor the program
    // gets as its standard input and output, and whether the line speaks
    // telnet (then the door relays and escapes instead).
    virtual int raw_fd() const = 0;
    // Where the program's output goes when the line's input and output are
    // two descriptors (stdio: 0 and 1); the same as raw_fd() otherwise.
    virtual int raw_output_fd() const { return raw_fd(); }
    virtual bool speaks_telnet() const = 0;
    // Makes the line 8-bit clean both ways for an external program, and
    // back: a telnet line negotiates BINARY, so that no NUL is added or
    // dropped after a CR; other lines are clean already.
    virtual void set_binary(bool /*on*/) {}

    // The caller's character set, from the line's description (",cp437",
    // ",utf8", ",auto"); Auto until the ANSI probe decides. The serial
    // component translates what the door sends and reads accordingly;
    // external programs always get the line untranslated.
    Charset charset() const { return charset_; }
    void set_charset(Charset c) { charset_ = c; }

private:
    Charset charset_ = Charset::Auto;
};

// Builds the line that a line description names (a device path, "stdio",
// "fd:N", "listen:HOST:PORT", each with an optional ",telnet" and an
// optional character set ",cp437", ",utf8" or ",auto", in either order).
// nullptr with `error` set when the description is malformed.
std::unique_ptr<Line> make_line(const std::string& description, std::string& error);

// The kind of line a description names, in one word: "stdio", "fd",
// "listen" or "serial" (a device path, the default).
std::string line_kind(const std::string& description);

}  // namespace jobix
