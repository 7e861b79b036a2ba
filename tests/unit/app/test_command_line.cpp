// The Linux options taken out of the arguments: what each asks for, what
// is left for the DOS-style tail, and the errors that end with the usage.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_line.h"

namespace jobix {
namespace {

using Words = std::vector<std::string>;

TEST(CommandLine, OptionsAndTheWordsLeft) {
    struct Case {
        Words args;
        Words words;
        std::string drop_file;
        bool help, version;
        int demo;
        std::string error;  // "" none
    } cases[] = {
        {{"door.cfg", "/fd"}, {"door.cfg", "/fd"}, "", false, false, 0, ""},
        {{"-D", "/bbs/node3/door32.sys"}, {}, "/bbs/node3/door32.sys", false, false, 0, ""},
        {{"door.cfg", "-D", "n2/DOOR.SYS", "/FD"}, {"door.cfg", "/FD"}, "n2/DOOR.SYS", false, false, 0, ""},
        {{"-D/bbs/door32.sys"}, {}, "/bbs/door32.sys", false, false, 0, ""},
        {{"--help"}, {}, "", true, false, 0, ""},
        {{"--version"}, {}, "", false, true, 0, ""},
        {{"--", "-odd.cfg"}, {"-odd.cfg"}, "", false, false, 0, ""},
        // A configuration file called DEMO is one again.
        {{"DEMO"}, {"DEMO"}, "", false, false, 0, ""},
        {{"--demo"}, {}, "", false, false, 1, ""},
        {{"--demo", "2"}, {}, "", false, false, 2, ""},
        {{"--demo", "local"}, {}, "", false, false, kDemoConsoleOnly, ""},
        {{"--demo", "door.cfg"}, {}, "", false, false, 0, "--demo takes a port number or LOCAL and nothing else"},
        {{"--bogus", "door.cfg"}, {}, "", false, false, 0, "unknown option --bogus"},
        {{"-x"}, {}, "", false, false, 0, "unknown option -x"},
        {{"door.cfg", "-D"}, {}, "", false, false, 0, "-D needs the drop file's path"},
        {{"-D", ""}, {}, "", false, false, 0, "-D needs the drop file's path"},
    };
    for (const Case& c : cases) {
        std::string trace;
        for (const std::string& a : c.args) trace += "[" + a + "]";
        SCOPED_TRACE(trace);
        const CommandLine got = read_command_line(c.args);
        EXPECT_EQ(got.error, c.error);
        EXPECT_EQ(got.words, c.words);
        EXPECT_EQ(got.drop_file, c.drop_file);
        EXPECT_EQ(got.help, c.help);
        EXPECT_EQ(got.version, c.version);
        EXPECT_EQ(got.demo_port, c.demo);
    }
}

TEST(CommandLine, UsageNamesEveryForm) {
    const std::string usage = usage_text();
    for (const char* form : {"jobix CONFIG", "-D DROPFILE", "jobix LOCAL", "jobix ADD", "--demo [PORT|LOCAL]",
                             "--help", "--version", "LINTEL_COM<N>", "LINTEL_DRIVE_<X>"}) {
        EXPECT_NE(usage.find(form), std::string::npos) << form;
    }
    EXPECT_EQ(version_text(), "jobix 1.0\n");
}

}  // namespace
}  // namespace jobix
