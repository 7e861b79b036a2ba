// What a running node and its monitors (`jobix watch`, `jobix who`) say to
// each other on the node's socket: framed messages, the screen as the cells
// that changed, and the node's status line for `who`. Pure: bytes in, values
// out; the socket work is in monitor_server.cpp and monitor_client.cpp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/renderer.h"
#include "platform/vscreen.h"

namespace jobix {

// A message: its type byte, its payload's length (two bytes, little-endian),
// the payload.
enum class MonitorMsg : uint8_t {
    Watch = 'W',   // monitor -> node: attach as a monitor
    Query = 'Q',   // who -> node: the status, then the node hangs up
    Key = 'K',     // monitor -> node: one key in the PC form
    Hello = 'H',   // node -> monitor: "control N" or "watch N" (N: the node)
    Screen = 'S',  // node -> monitor: cursor and the cells that changed
    Beep = 'B',    // node -> monitor: the local beep
    Status = 'T',  // node -> who: the status fields
};

inline constexpr size_t kMaxMonitorPayload = 8192;

std::string encode_message(MonitorMsg type, std::string_view payload = {});

// Takes the bytes of a stream apart into messages.
class MonitorReader {
public:
    void feed(std::string_view bytes) { buffer_.append(bytes); }
    // The next whole message, or nothing yet. After a message of an unknown
    // type or an oversized length the stream is broken() for good.
    bool next(MonitorMsg& type, std::string& payload);
    bool broken() const { return broken_; }

private:
    std::string buffer_;
    bool broken_ = false;
};

// The Screen payload that turns a monitor showing `old` (nothing: unknown)
// into one showing `now`: the cursor (row, column, shown), then runs of
// changed cells, each its row, first column, count and the cells'
// character and attribute bytes.
std::string encode_screen(const Frame* old, const Frame& now);
// Applies a Screen payload; false (and the screen partly changed) when the
// payload is malformed.
bool apply_screen(std::string_view payload, VirtualScreen& screen);

// A key as a monitor may send it: one character, or character 0 and a scan code.
bool is_pc_key(std::string_view key);

// One node as `jobix who` lists it.
struct NodeStatus {
    int node = 0;
    std::string caller;    // CP437, as the session record has it
    std::string line;      // the kind of the caller's line: local, stdio, fd, listen, serial
    int minutes_left = 0;
    int idle_seconds = 0;
    std::string activity;  // what the caller is doing: "main menu", "test" ...
};

// Tab-separated fields; tabs and control bytes inside a field become blanks.
std::string encode_status(const NodeStatus& s);
std::optional<NodeStatus> decode_status(std::string_view payload);

// The socket's name in the run folder for a node, and the node a name is
// for (nothing when the name is not a node socket's).
std::string monitor_socket_name(int node);
std::optional<int> node_of_socket_name(std::string_view name);

// The per-door run folder, inside the door's folder.
inline constexpr const char* kRunFolder = ".jobix";

}  // namespace jobix
