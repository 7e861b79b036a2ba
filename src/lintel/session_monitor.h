// The session published for the sysop's monitors: the node's socket opens
// once the session record names the node, and `jobix who` is answered from
// the record and the framework without changing either.
#pragma once

#include <string>

#include "platform/monitor_protocol.h"

namespace jobix {

// Opens the node's monitor socket; a node that cannot (a run folder it may
// not write) goes on without one and says so on the local screen's log.
void publish_session();

// What `jobix who` is told about this session now.
NodeStatus session_status();

// fw.activity for as long as this lives; the one before comes back after
// (a chat or a transfer inside another service).
class ActivityScope {
public:
    explicit ActivityScope(const char* activity);
    ~ActivityScope();
    ActivityScope(const ActivityScope&) = delete;
    ActivityScope& operator=(const ActivityScope&) = delete;

private:
    std::string previous_;
};

}  // namespace jobix
