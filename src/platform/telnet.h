// The telnet layer of a caller's line: bytes in, bytes out, no descriptors.
// It makes the client type character at a time with the door echoing,
// answers option negotiation, and keeps commands out of the caller's input.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace jobix {

class Telnet {
public:
    // What the server says first: it will echo and suppress go-ahead, and
    // asks the client to suppress go-ahead too.
    std::string start();

    // Takes bytes from the client in any pieces. The caller's own bytes are
    // appended to `data`; answers to the client's negotiation to `replies`.
    void receive(std::string_view raw, std::string& data, std::string& replies);

    // The commands that turn BINARY on (or off) in both directions; while
    // the client sends in BINARY, CR NUL and CR LF reach the door as sent.
    std::string binary(bool on);
    bool binary_from_client() const { return theirs_[kBinary] == Option::Yes; }
    bool binary_to_client() const { return ours_[kBinary] == Option::Yes; }

    // The door's bytes as they go on the wire (byte 255 doubled).
    static std::string escape(std::string_view bytes);

private:
    static constexpr uint8_t kBinary = 0;

    // One side of an option, after the Q method without its queue: only
    // BINARY is ever turned off on our own initiative.
    enum class Option : uint8_t { No, Yes, WantYes, WantNo };
    void ask(Option& side, bool on, uint8_t verb_on, uint8_t verb_off, uint8_t option, std::string& out);
    enum class State : uint8_t { Data, Cr, Iac, Will, Wont, Do, Dont, Sub, SubIac };

    void negotiate(State verb, uint8_t option, std::string& replies);

    State state_ = State::Data;
    std::array<Option, 256> ours_{};    // options we perform (ECHO, SGA)
    std::array<Option, 256> theirs_{};  // options the client performs (SGA)
};

}  // namespace jobix
