// The lines drop files name for ports, and the order in which a port's line
// is looked up: the sysop's environment first, then the drop file, then the
// serial device of that number.
#include "platform/port_lines.h"

#include <map>

#include "platform/platform.h"

namespace jobix {

namespace {

std::map<int, std::string>& named_lines() {
    static std::map<int, std::string> lines;
    return lines;
}

}  // namespace

void name_port_line(int port, const std::string& description) {
    if (description.empty())
        named_lines().erase(port);
    else
        named_lines()[port] = description;
}

void forget_port_lines() { named_lines().clear(); }

std::string port_line_description(int port, const Platform& on) {
    if (port < 0) return {};
    std::string description = on.env("LINTEL_COM" + std::to_string(port));
    if (!description.empty()) return description;
    if (auto it = named_lines().find(port); it != named_lines().end()) return it->second;
    if (port == 0) return {};
    return "/dev/ttyS" + std::to_string(port - 1);
}

}  // namespace jobix
