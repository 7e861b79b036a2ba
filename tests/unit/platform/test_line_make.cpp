// Line descriptions: which ones make a line, which speak telnet, and that a
// bad one is refused with a reason instead of a line that waits for nobody.
#include <gtest/gtest.h>

#include <string>

#include "platform/line.h"

namespace jobix {
namespace {

TEST(MakeLine, Descriptions) {
    const struct {
        const char* description;
        bool made;
        bool telnet;
    } cases[] = {
        {"/dev/ttyS0", true, false},
        {"/dev/ttyUSB1,telnet", true, true},
        {"./my-pty", true, false},
        {"stdio", true, false},
        {"stdio,telnet", true, true},
        {"fd:0", true, false},
        {"fd:17,telnet", true, true},
        {"listen::2323", true, true},            // telnet is implied
        {"listen:127.0.0.1:2323", true, true},
        {"listen:[::1]:2323,telnet", true, true},
        {"listen:localhost:65535", true, true},
        {"", false, false},
        {",telnet", false, false},
        {"ttyS0", false, false},
        {"stdin", false, false},
        {"fd:", false, false},
        {"fd:x", false, false},
        {"fd:-1", false, false},
        {"fd:3,telent", false, false},
        {"listen:", false, false},
        {"listen:2323", false, false},
        {"listen::0", false, false},
        {"listen::65536", false, false},
        {"listen:host:", false, false},
    };
    for (const auto& c : cases) {
        std::string error;
        auto line = make_line(c.description, error);
        EXPECT_EQ(line != nullptr, c.made) << c.description;
        EXPECT_EQ(error.empty(), c.made) << c.description << ": " << error;
        if (line) {
            EXPECT_EQ(line->speaks_telnet(), c.telnet) << c.description;
            EXPECT_FALSE(line->is_open()) << c.description;  // making a line opens nothing
            EXPECT_FALSE(line->carrier()) << c.description;
        }
    }
}

}  // namespace
}  // namespace jobix
