// Which line a port number means: the sysop's LINTEL_COM<N>, else the line a
// drop file handed over for it (DOOR32.SYS names an inherited descriptor),
// else the serial device /dev/ttyS<N-1>. Port 0 has a line only when
// LINTEL_COM0 names one.
#pragma once

#include <string>

namespace jobix {

class Platform;

// The line description (as make_line reads it) that a drop file gives for
// `port`; an empty description forgets it.
void name_port_line(int port, const std::string& description);
// Forgets every line a drop file named.
void forget_port_lines();

// The description of port N's line; empty when the port has none (port 0
// without LINTEL_COM0, a negative port), with `on`'s environment.
std::string port_line_description(int port, const Platform& on);

}  // namespace jobix
