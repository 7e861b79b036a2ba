// The sysop's commands that reach running nodes through their monitor
// sockets: `jobix who` lists the nodes of this door folder, `jobix watch
// [NODE]` shows a node's screen on this terminal and sends it the sysop's keys.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace jobix {

// The key that leaves a node to itself again: Ctrl-].
inline constexpr char kDetachKey = 0x1D;

// Runs `who` or `watch` when the arguments ask for one and returns its exit
// code; -1 when they ask for neither.
int run_monitor_command(const std::vector<std::string>& args);

// `jobix who`: one line per running node on `out`; 0, or 1 with a message on
// `err` when the folder has no run folder.
int run_who(std::FILE* out, std::FILE* err);

// `jobix watch [NODE]` (node 0: the only node running).
int run_watch(int node);

}  // namespace jobix
