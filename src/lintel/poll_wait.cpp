// The moments a waiting prompt wakes for, and the wait itself over the
// platform's wait primitive.
#include "lintel/poll_wait.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "platform/platform.h"
#include "platform/serial.h"

namespace jobix {

namespace {

constexpr int32_t kSecondsPerDay = 86400;
constexpr int32_t kDefaultIdleLimit = 300;
constexpr int32_t kStatusPeriod = 30;

struct Window {
    int32_t from, to;  // seconds of idleness, both included
};
constexpr Window kRefreshWindows[] = {{50, 55}, {110, 115}};

// A wake is planned this long after the clock's second turns: late enough
// that the clock shows the new second, far too early to miss it.
constexpr double kAfterTurn = 0.01;

// Seconds until `elapsed` first exceeds `limit`.
int32_t until_beyond(int32_t elapsed, int32_t limit) { return std::max(0, limit + 1 - elapsed); }

}  // namespace

int32_t clock_seconds_since(int32_t then, int32_t now) {
    int32_t d = now - then;
    if (d >= 0) return d;
    if (d < -kSecondsPerDay / 2) return d + kSecondsPerDay;
    return 0;
}

int32_t effective_idle_limit(int16_t idle_limit) { return idle_limit < 60 ? kDefaultIdleLimit : idle_limit; }

bool in_line_refresh_window(int32_t idle) {
    for (const Window& w : kRefreshWindows)
        if (idle >= w.from && idle <= w.to) return true;
    return false;
}

int32_t seconds_until_due(const PromptTimes& t) {
    int32_t phase = t.now % kStatusPeriod;
    int32_t due = phase != 0 ? kStatusPeriod - phase : t.refresh_mark ? kStatusPeriod : 0;

    if (t.time_limit != 0) {
        // Clock seconds measure less than a day: a longer limit is a day.
        const auto limit = static_cast<int32_t>(std::min<int64_t>(std::llabs(t.time_limit), kSecondsPerDay));
        due = std::min(due, until_beyond(clock_seconds_since(t.start, t.now), limit));
    }

    const int32_t idle = clock_seconds_since(t.last_activity, t.now);
    due = std::min(due, until_beyond(idle, effective_idle_limit(t.idle_limit)));

    if (t.line_refresh) {
        for (const Window& w : kRefreshWindows) {
            if (idle > w.to) continue;
            due = std::min(due, std::max(0, w.from - idle));
            break;
        }
    }
    return due;
}

Readiness wait_for_input_ready(int32_t seconds, int millisecond) {
    Platform& p = platform();
    const double now = p.clock().monotonic();
    return p.wait_ready(com_line(), seconds <= 0 ? now : now + seconds - millisecond / 1000.0 + kAfterTurn);
}

}  // namespace jobix
