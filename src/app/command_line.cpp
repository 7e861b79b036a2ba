// The Linux options of the command line. Every word that starts with "-" is
// one (a path that starts with "-" follows "--"); what is left is the
// DOS-style tail of configuration file and switches.
#include "app/command_line.h"

#include <strings.h>

#include <algorithm>
#include <cctype>

#include "app/startup.h"

namespace jobix {

namespace {

constexpr int kHighestDemoPort = 999;

bool is_port_number(const std::string& word) {
    return !word.empty() && word.size() <= 3 &&
           std::all_of(word.begin(), word.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// The port or LOCAL that may follow --demo; false when the word is neither.
bool demo_target(const std::string& word, int& port) {
    if (strcasecmp(word.c_str(), "LOCAL") == 0) {
        port = kDemoConsoleOnly;
        return true;
    }
    if (!is_port_number(word)) return false;
    port = std::min(std::stoi(word), kHighestDemoPort);
    return true;
}

CommandLine failed(std::string error) {
    CommandLine c;
    c.error = std::move(error);
    return c;
}

}  // namespace

CommandLine read_command_line(const std::vector<std::string>& args) {
    CommandLine c;
    bool options_end = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (options_end || a.empty() || a[0] != '-') {
            c.words.push_back(a);
        } else if (a == "--") {
            options_end = true;
        } else if (a == "--help" || a == "-h") {
            c.help = true;
        } else if (a == "--version") {
            c.version = true;
        } else if (a == "-D") {
            if (i + 1 >= args.size() || args[i + 1].empty()) return failed("-D needs the drop file's path");
            c.drop_file = args[++i];
        } else if (a.rfind("-D", 0) == 0) {
            c.drop_file = a.substr(2);
        } else if (a == "--demo") {
            c.demo_port = 1;
            if (i + 1 < args.size() && demo_target(args[i + 1], c.demo_port)) ++i;
        } else {
            return failed("unknown option " + a);
        }
    }
    if (c.demo_port != 0 && (!c.words.empty() || !c.drop_file.empty()))
        return failed("--demo takes a port number or LOCAL and nothing else");
    return c;
}

std::string usage_text() {
    return "Usage: jobix CONFIG [-D DROPFILE] [/FD] [/N | *N] [LOCAL]\n"
           "       jobix -D DROPFILE           a DOOR32.SYS needs no configuration file\n"
           "       jobix LOCAL                 a local session, the sysop is the caller\n"
           "       jobix ADD                   register businesses (the sysop's company entry)\n"
           "       jobix --demo [PORT|LOCAL]   the console and line test screen\n"
           "       jobix watch [NODE]          a running node's screen and sysop keys (Ctrl-] leaves)\n"
           "       jobix who                   the running nodes of this door folder\n"
           "       jobix --help | --version\n"
           "\n"
           "CONFIG names the drop file (line 1), the BBS (line 2) and the sysop\n"
           "(lines 3 and 4); -D DROPFILE takes the place of its line 1, so one\n"
           "configuration serves every node.\n"
           "\n"
           "Environment:\n"
           "  LINTEL_COM<N>       port N's line: a device, stdio, fd:N or listen:HOST:PORT\n"
           "                      (add ,telnet for a telnet socket); LINTEL_COM0 serves a\n"
           "                      drop file's local port (COM0:) on that line\n"
           "  LINTEL_DRIVE_<X>    the Linux folder of DOS drive X: in the paths that\n"
           "                      configuration and drop files give\n";
}

std::string version_text() { return std::string("jobix ") + kDoorVersion + "\n"; }

}  // namespace jobix
