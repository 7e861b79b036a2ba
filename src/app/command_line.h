// The door's Linux options, taken out of the arguments before the DOS-style
// command tail is made: --help, --version, -D PATH and --demo [PORT|LOCAL].
#pragma once

#include <string>
#include <vector>

namespace jobix {

struct CommandLine {
    std::vector<std::string> words;  // every argument that is no option, in order
    std::string drop_file;           // -D PATH
    bool help = false;
    bool version = false;
    int demo_port = 0;               // --demo: the port (1 when none is named); kDemoConsoleOnly for LOCAL
    std::string error;               // an unknown option or a missing value; the rest is then unset
};

inline constexpr int kDemoConsoleOnly = -1;

CommandLine read_command_line(const std::vector<std::string>& args);

// The usage text, every line ended by "\n".
std::string usage_text();
// The one-line answer to --version.
std::string version_text();

}  // namespace jobix
