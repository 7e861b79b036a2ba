// The conversions the drop-file readers share: numbers from text lines,
// trimming and case, clock texts, ports and yes/no lines.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "session/conversions.h"
#include "session/session_record.h"

namespace jobix {
namespace {

TEST(LeadingNumber, Table) {
    struct Case {
        const char* text;
        int32_t expected;
    } cases[] = {
        {"", 0},
        {"   ", 0},
        {"abc", 0},
        {"-", 0},
        {".", 0},
        {"42", 42},
        {"   42", 42},
        {"  -17", -17},
        {"+8", 8},
        {"12abc", 12},
        {"12 34", 12},        // a blank after the digits ends the number
        {"- 5", 0},           // the sign must touch the digits
        {"2.5", 2},           // halves go to the even neighbour
        {"3.5", 4},
        {"-2.5", -2},
        {"-3.5", -4},
        {"2.51", 3},          // just above a half rounds up
        {"2.500", 2},         // trailing zeros keep it exactly a half
        {"2.49", 2},
        {".6", 1},
        {"-.4", 0},
        {"7.", 7},
        {"1.5.5", 2},         // the second point ends the number
        {"2147483647", 2147483647},
        {"99999999999", 2147483647},
        {"-99999999999", -2147483647 - 1},
        {"2147483647.5", 2147483647},
    };
    for (const auto& c : cases) EXPECT_EQ(leading_number(c.text), c.expected) << '"' << c.text << '"';
}

TEST(TextHelpers, TrimAndCase) {
    EXPECT_EQ(trim("  John Doe  "), "John Doe");
    EXPECT_EQ(trim("    "), "");
    EXPECT_EQ(trim("\tx\t"), "\tx\t");  // only blanks are removed
    EXPECT_EQ(to_upper("Local 9a\x84"), "LOCAL 9A\x84");
    EXPECT_EQ(to_lower("COM1: X\x8E"), "com1: x\x8E");
}

TEST(ClockMinutes, Table) {
    struct Case {
        const char* text;
        int16_t expected;
    } cases[] = {
        {"00:00", 0},
        {"23:59", 1439},
        {"13:05:59", 785},  // seconds are ignored
        {"08:30", 510},
        {"", 0},
        {"9:30", 570},      // an unpadded hour: the minutes are the last two characters
        {"7", 427},         // one character is both the first two and the last two
    };
    for (const auto& c : cases) EXPECT_EQ(CLOCKMINUTES(c.text), c.expected) << '"' << c.text << '"';
}

TEST(PortFromName, Table) {
    struct Case {
        const char* name;
        int16_t port;
        bool local;
    } cases[] = {
        {"COM1:", 1, false},
        {"COM2", 2, false},
        {"COM15", 15, false},
        {"COM0:", 0, true},
        {"COM0", 0, true},
        {"COM16", 0, true},
        {"", 0, true},
    };
    for (const auto& c : cases) {
        sess = SessionRecord{};
        sess.ComPortName = c.name;
        sess.ConnectBaud = "2400";
        port_from_name();
        EXPECT_EQ(sess.ComPort, c.port) << c.name;
        EXPECT_EQ(sess.LocalMode, c.local ? 1 : 0) << c.name;
        EXPECT_EQ(sess.ConnectBaud, c.local ? "LOCAL" : "2400") << c.name;
    }
}

TEST(LogonAndFlags, FromText) {
    sess = SessionRecord{};
    sess.LogonTime = "23:00";
    logon_from_text();
    EXPECT_EQ(sess.LogonMinutes, 1380);

    EXPECT_EQ(yes_no_flag("Y"), -1);
    for (const char* other : {"y", "N", "", "Y ", "YES"}) EXPECT_EQ(yes_no_flag(other), 0) << other;
}

}  // namespace
}  // namespace jobix
