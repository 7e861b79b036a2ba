// The console and line test screen of `jobix --demo`: the PC colours and the
// CP437 line-drawing characters on both screens, and the line that says which
// side pressed which key. Pure: bytes out only.
#pragma once

#include <string>

namespace jobix {

// Where the demo puts things (1-based rows and columns).
struct DemoLayout {
    static constexpr int kGridRow = 4;    // background 0's row; 0..7 go down
    static constexpr int kGridCol = 10;   // foreground 0's sample; 0..15 every 3 columns
    static constexpr int kPromptRow = 22;
    static constexpr int kReportRow = 23;
};

// The test screen as ANSI bytes in CP437 (rows 1 to 23), ending with the
// cursor after the prompt. `with_caller` chooses the prompt's words.
std::string demo_screen(bool with_caller);

// A line on the prompt row while the door waits for the caller to connect.
std::string demo_waiting(int port);

// The report line, e.g. "Key from the console: F1."; `key` is in the local
// keyboard's form ("x", or character 0 and a scan code) or a caller's byte.
std::string demo_report(bool from_caller, const std::string& key);
std::string demo_hangup();

// "F1", "Alt-X", "'x' (120)", "Enter (13)".
std::string key_name(const std::string& key);

}  // namespace jobix
