// Waiting at a prompt without spinning: the next second in which a pass of
// the input loop has something to do, and a wait for input that ends there.
#pragma once

#include <cstdint>

#include "platform/platform.h"

namespace jobix {

// Seconds from `then` to `now`, both CLOCKSECONDS readings, across midnight.
// A clock that went back less than half a day (a summer-time change, a
// correction) is no wrap: no time has passed yet.
int32_t clock_seconds_since(int32_t then, int32_t now);

// The inactivity limit in force: any value below 60 stands for 300.
int32_t effective_idle_limit(int16_t idle_limit);

// Whether the caller's line is refreshed at this many seconds of idleness.
bool in_line_refresh_window(int32_t idle);

// What a prompt's passes depend on, as of one pass.
struct PromptTimes {
    int32_t now = 0;            // CLOCKSECONDS
    bool refresh_mark = false;  // the status line was redrawn in this second
    int32_t start = 0;          // CLOCKSECONDS when the prompt began
    int32_t time_limit = 0;     // 0: none; otherwise its absolute value counts
    int32_t last_activity = 0;  // CLOCKSECONDS of the last keystroke
    int16_t idle_limit = 0;
    bool line_refresh = false;  // a remote caller: the refresh windows count
};

// Whole seconds of the clock until the next second in which a pass has
// something to do (0: this one): the next half-minute for the status line
// (the one after, once this one's is drawn); the end of the time limit; the
// inactivity limit; the line-refresh windows.
int32_t seconds_until_due(const PromptTimes& t);

// Blocks until the caller's line or the local keyboard has input, or until
// the clock, read `millisecond` into its second, has moved on `seconds`
// seconds; says which side has input. 0 seconds checks without blocking.
Readiness wait_for_input_ready(int32_t seconds, int millisecond);

}  // namespace jobix
