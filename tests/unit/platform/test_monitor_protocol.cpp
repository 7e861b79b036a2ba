// The monitor messages: framing taken apart whatever way the bytes arrive,
// the screen sent as changed runs and rebuilt cell for cell, the status
// fields of `who`, and the node sockets' names.
#include <gtest/gtest.h>

#include "platform/monitor_protocol.h"

namespace jobix {
namespace {

std::string row_text(const VirtualScreen& s, int row) {
    std::string t;
    for (int c = 1; c <= VirtualScreen::kCols; ++c) t.push_back(static_cast<char>(s.cell(row, c).ch));
    return t;
}

TEST(MonitorMessages, ComeApartWhateverWayTheBytesArrive) {
    const std::string stream = encode_message(MonitorMsg::Watch) + encode_message(MonitorMsg::Key, std::string("\0\x48", 2)) +
                               encode_message(MonitorMsg::Status, std::string(300, 'x'));
    for (size_t piece : {size_t{1}, size_t{2}, size_t{7}, stream.size()}) {
        MonitorReader r;
        std::vector<std::pair<MonitorMsg, std::string>> got;
        for (size_t i = 0; i < stream.size(); i += piece) {
            r.feed(std::string_view(stream).substr(i, piece));
            MonitorMsg t;
            std::string p;
            while (r.next(t, p)) got.emplace_back(t, p);
        }
        ASSERT_EQ(got.size(), 3u) << piece;
        EXPECT_EQ(got[0], std::make_pair(MonitorMsg::Watch, std::string()));
        EXPECT_EQ(got[1], std::make_pair(MonitorMsg::Key, std::string("\0\x48", 2)));
        EXPECT_EQ(got[2].second, std::string(300, 'x'));
        EXPECT_FALSE(r.broken());
    }
}

TEST(MonitorMessages, AnUnknownTypeOrOversizedLengthBreaksTheStream) {
    const std::string bad[] = {
        std::string("Z\0\0", 3),
        std::string("K") + static_cast<char>((kMaxMonitorPayload + 1) & 0xFF) + static_cast<char>((kMaxMonitorPayload + 1) >> 8),
    };
    for (const std::string& b : bad) {
        MonitorReader r;
        r.feed(b + encode_message(MonitorMsg::Watch));
        MonitorMsg t;
        std::string p;
        EXPECT_FALSE(r.next(t, p));
        EXPECT_TRUE(r.broken());
        r.feed(encode_message(MonitorMsg::Watch));
        EXPECT_FALSE(r.next(t, p));  // broken for good
    }
}

TEST(MonitorScreen, ChangesRebuildTheScreenCellForCell) {
    VirtualScreen node, monitor;
    node.feed("\x1b[2J\x1b[1;33mHello\x1b[0m\r\n\x1b[5;70H\x1b[44;5mblue blink");
    node.put(24, 1, std::string(80, '\xB3'), 0x70);
    Frame first = frame_of(node);
    ASSERT_TRUE(apply_screen(encode_screen(nullptr, first), monitor));
    EXPECT_EQ(monitor.cells(), node.cells());

    node.feed("\x1b[3;1Hmore\x1b[3;78Hend");  // runs in mid-row and to the last column
    node.set_cursor_visible(false);
    const std::string diff = encode_screen(&first, frame_of(node));
    EXPECT_LT(diff.size(), 40u);
    ASSERT_TRUE(apply_screen(diff, monitor));
    EXPECT_EQ(monitor.cells(), node.cells());
    EXPECT_EQ(row_text(monitor, 3).substr(77), "end");
    EXPECT_EQ(monitor.cursor_row(), node.cursor_row());
    EXPECT_EQ(monitor.cursor_col(), node.cursor_col());
    EXPECT_FALSE(monitor.cursor_visible());
}

TEST(MonitorScreen, MalformedPayloadsAreRefused) {
    const std::string bad[] = {
        "",                                       // no cursor
        std::string("\0\1\1", 3),                 // cursor row 0
        std::string("\1\1\2", 3),                 // cursor shown neither 0 nor 1
        std::string("\1\1\1\x1a\1\1A\7", 8),      // row 26
        std::string("\1\1\1\1\x50\2A\7B\7", 10),  // a run past column 80
        std::string("\1\1\1\1\1\3A\7", 8),        // a run shorter than its count
        std::string("\1\1\1\1\1", 5),             // a cut run header
    };
    for (const std::string& b : bad) {
        VirtualScreen s;
        EXPECT_FALSE(apply_screen(b, s)) << testing::PrintToString(b);
    }
}

TEST(MonitorStatus, FieldsGoThereAndBack) {
    NodeStatus s{12, "Jane\tSmith\x01", "listen", 45, 300, "business menu"};
    const std::optional<NodeStatus> back = decode_status(encode_status(s));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->node, 12);
    EXPECT_EQ(back->caller, "Jane Smith ");  // tabs and control bytes blanked
    EXPECT_EQ(back->line, "listen");
    EXPECT_EQ(back->minutes_left, 45);
    EXPECT_EQ(back->idle_seconds, 300);
    EXPECT_EQ(back->activity, "business menu");

    for (const char* bad : {"", "1\ta\tb\t2\t3", "1\ta\tb\t2\t3\tc\td", "x\ta\tb\t2\t3\tc", "1\ta\tb\t2z\t3\tc"})
        EXPECT_FALSE(decode_status(bad)) << bad;
}

TEST(MonitorSockets, NamesAndTheirNodes) {
    EXPECT_EQ(monitor_socket_name(3), "node3.sock");
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"node3.sock", 3},        {"node12-4711.sock", 12}, {"node.sock", std::nullopt},
        {"node3-.sock", std::nullopt}, {"node3x.sock", std::nullopt}, {".node3-1.new", std::nullopt},
        {"node3.sockx", std::nullopt}, {"node123456.sock", std::nullopt},
    };
    for (const auto& [name, node] : cases) EXPECT_EQ(node_of_socket_name(name), node) << name;
}

TEST(MonitorKeys, OnlyThePcKeyForms) {
    EXPECT_TRUE(is_pc_key("a"));
    EXPECT_TRUE(is_pc_key(std::string("\0\x44", 2)));
    EXPECT_FALSE(is_pc_key(""));
    EXPECT_FALSE(is_pc_key("ab"));
    EXPECT_FALSE(is_pc_key(std::string("\0\x44\x01", 3)));
}

}  // namespace
}  // namespace jobix
