// jobix.log: each event one whole line, dated and naming the node.
#include "lintel/session_log.h"

#include <cstdio>
#include <string>

#include "platform/dosfile.h"
#include "platform/platform.h"
#include "session/session_record.h"

namespace jobix {

namespace {
constexpr int16_t kLocSessionLog = 91;
}

void session_log(std::string_view event) {
    const DateTime t = platform().clock().now();
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d %02d:%02d:%02d node %d: ", t.year, t.month, t.day,
                  t.hour, t.minute, t.second, static_cast<int>(sess.NodeNumber));
    std::string line = stamp;
    line.append(event);
    for (char& c : line)
        if (c == '\n' || c == '\r') c = ' ';
    line += '\n';
    try {
        dos_append(kSessionLog, line, kLocSessionLog);
    } catch (...) {
        // The log is the sysop's aid; a full disk or a read-only folder must not end the caller's session.
    }
}

}  // namespace jobix
