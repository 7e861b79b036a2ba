// The node's socket for `jobix watch` and `jobix who`, and what who is told:
// node, caller, line, minutes left, seconds idle and what the caller does.
#include "lintel/session_monitor.h"

#include "display/terminal_io.h"
#include "lintel/poll_wait.h"
#include "lintel/session_log.h"
#include "platform/platform.h"
#include "platform/port_lines.h"
#include "session/framework.h"
#include "session/session_ops.h"
#include "session/session_record.h"

namespace jobix {

namespace {

std::string session_line_kind() {
    if (sess.LocalMode == 1) return "local";
    return line_kind(port_line_description(sess.ComPort, platform()));
}

}  // namespace

NodeStatus session_status() {
    NodeStatus s;
    s.node = sess.NodeNumber;
    s.caller = sess.UserFullName;
    s.line = session_line_kind();
    s.minutes_left = minutes_remaining();
    s.idle_seconds = clock_seconds_since(fw.last_activity, CLOCKSECONDS());
    s.activity = fw.activity.empty() ? "start-up" : fw.activity;
    return s;
}

void publish_session() {
    std::string error;
    if (!platform().open_monitor(sess.NodeNumber, session_status, error) && !error.empty())
        session_log("no monitor socket (jobix watch, jobix who): " + error);
}

ActivityScope::ActivityScope(const char* activity) : previous_(fw.activity) { fw.activity = activity; }

ActivityScope::~ActivityScope() { fw.activity = previous_; }

}  // namespace jobix
