// The monitor messages' framing, the screen runs, the status fields and the
// socket names.
#include "platform/monitor_protocol.h"

#include <charconv>
#include <vector>

namespace jobix {

namespace {

constexpr int kRows = VirtualScreen::kRows;
constexpr int kCols = VirtualScreen::kCols;
constexpr size_t kHeader = 3;
constexpr char kSep = '\t';
constexpr size_t kStatusFields = 6;

bool known_type(uint8_t t) {
    switch (static_cast<MonitorMsg>(t)) {
        case MonitorMsg::Watch:
        case MonitorMsg::Query:
        case MonitorMsg::Key:
        case MonitorMsg::Hello:
        case MonitorMsg::Screen:
        case MonitorMsg::Beep:
        case MonitorMsg::Status:
            return true;
    }
    return false;
}

std::string clean_field(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    return out;
}

std::optional<int> number(std::string_view text) {
    int v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

constexpr std::string_view kPrefix = "node";
constexpr std::string_view kSuffix = ".sock";

bool all_digits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

std::string encode_message(MonitorMsg type, std::string_view payload) {
    const size_t n = payload.size() > kMaxMonitorPayload ? kMaxMonitorPayload : payload.size();
    std::string out;
    out.reserve(kHeader + n);
    out.push_back(static_cast<char>(type));
    out.push_back(static_cast<char>(n & 0xFF));
    out.push_back(static_cast<char>(n >> 8));
    out.append(payload.substr(0, n));
    return out;
}

bool MonitorReader::next(MonitorMsg& type, std::string& payload) {
    if (broken_ || buffer_.size() < kHeader) return false;
    const auto t = static_cast<uint8_t>(buffer_[0]);
    const size_t n = static_cast<uint8_t>(buffer_[1]) | static_cast<size_t>(static_cast<uint8_t>(buffer_[2])) << 8;
    if (!known_type(t) || n > kMaxMonitorPayload) {
        broken_ = true;
        buffer_.clear();
        return false;
    }
    if (buffer_.size() < kHeader + n) return false;
    type = static_cast<MonitorMsg>(t);
    payload.assign(buffer_, kHeader, n);
    buffer_.erase(0, kHeader + n);
    return true;
}

std::string encode_screen(const Frame* old, const Frame& now) {
    std::string out;
    out.push_back(static_cast<char>(now.row));
    out.push_back(static_cast<char>(now.col));
    out.push_back(now.cursor_visible ? 1 : 0);
    for (int r = 1; r <= kRows; ++r) {
        int c = 1;
        while (c <= kCols) {
            auto changed = [&](int col) {
                const size_t i = static_cast<size_t>((r - 1) * kCols + (col - 1));
                return !old || old->cells[i] != now.cells[i];
            };
            if (!changed(c)) {
                ++c;
                continue;
            }
            int end = c;
            while (end + 1 <= kCols && changed(end + 1)) ++end;
            out.push_back(static_cast<char>(r));
            out.push_back(static_cast<char>(c));
            out.push_back(static_cast<char>(end - c + 1));
            for (int k = c; k <= end; ++k) {
                const Cell& cell = now.cells[static_cast<size_t>((r - 1) * kCols + (k - 1))];
                out.push_back(static_cast<char>(cell.ch));
                out.push_back(static_cast<char>(cell.attr));
            }
            c = end + 1;
        }
    }
    return out;
}

bool apply_screen(std::string_view p, VirtualScreen& screen) {
    auto byte = [&](size_t i) { return static_cast<uint8_t>(p[i]); };
    if (p.size() < 3) return false;
    const int row = byte(0), col = byte(1);
    if (row < 1 || row > kRows || col < 1 || col > kCols || byte(2) > 1) return false;
    size_t i = 3;
    while (i < p.size()) {
        if (p.size() - i < 3) return false;
        const int r = byte(i), c = byte(i + 1), n = byte(i + 2);
        i += 3;
        if (r < 1 || r > kRows || c < 1 || n < 1 || c + n - 1 > kCols) return false;
        if (p.size() - i < static_cast<size_t>(n) * 2) return false;
        for (int k = 0; k < n; ++k, i += 2) screen.put(r, c + k, p.substr(i, 1), byte(i + 1));
    }
    screen.set_cursor(row, col);
    screen.set_cursor_visible(byte(2) == 1);
    return true;
}

bool is_pc_key(std::string_view key) {
    return key.size() == 1 || (key.size() == 2 && key[0] == '\0');
}

std::string encode_status(const NodeStatus& s) {
    std::string out = std::to_string(s.node);
    for (const std::string& f : {clean_field(s.caller), clean_field(s.line), std::to_string(s.minutes_left),
                                 std::to_string(s.idle_seconds), clean_field(s.activity)})
        out += kSep + f;
    return out;
}

std::optional<NodeStatus> decode_status(std::string_view payload) {
    std::vector<std::string_view> f;
    size_t from = 0;
    for (;;) {
        const size_t tab = payload.find(kSep, from);
        f.push_back(payload.substr(from, tab == std::string_view::npos ? std::string_view::npos : tab - from));
        if (tab == std::string_view::npos) break;
        from = tab + 1;
    }
    if (f.size() != kStatusFields) return std::nullopt;
    const auto node = number(f[0]), left = number(f[3]), idle = number(f[4]);
    if (!node || !left || !idle) return std::nullopt;
    return NodeStatus{*node, clean_field(f[1]), clean_field(f[2]), *left, *idle, clean_field(f[5])};
}

std::string monitor_socket_name(int node) { return std::string(kPrefix) + std::to_string(node) + std::string(kSuffix); }

std::optional<int> node_of_socket_name(std::string_view name) {
    if (name.size() <= kPrefix.size() + kSuffix.size() || name.substr(0, kPrefix.size()) != kPrefix ||
        name.substr(name.size() - kSuffix.size()) != kSuffix)
        return std::nullopt;
    std::string_view middle = name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
    // A second node of the same number adds "-PID".
    const size_t dash = middle.find('-');
    if (dash != std::string_view::npos) {
        if (!all_digits(middle.substr(dash + 1))) return std::nullopt;
        middle = middle.substr(0, dash);
    }
    if (!all_digits(middle) || middle.size() > 5) return std::nullopt;
    return number(middle);
}

}  // namespace jobix
