// The wait of a listen: line for its one caller, with the sysop watching:
// the console says where the door listens, and Esc or Ctrl-C there gives up
// (a door that cannot be given up would wait for nobody until killed).
#pragma once

#include <functional>
#include <string>

#include "platform/clock.h"
#include "platform/console.h"

namespace jobix {

// Blocks until `listener` has a connection to take (true) or the sysop gives
// up (false). `address` is "HOST:PORT".
using CallWait = std::function<bool(int listener, const std::string& address)>;

// The sysop's wait on `console`: "Waiting for a call on HOST:PORT - Esc to
// give up" on the local screen, then a sleep in poll() on the listener and
// the local keys; Esc or Ctrl-C gives up, other keys are passed over.
CallWait console_call_wait(Console& console, Clock& clock);

// The text shown while waiting (CP437: the dash is a box-drawing line).
std::string call_wait_text(const std::string& address);

// True once a sysop has given up a wait in this run.
bool call_wait_given_up();

}  // namespace jobix
