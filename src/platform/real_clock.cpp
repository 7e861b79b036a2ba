// RealClock over localtime_r, CLOCK_MONOTONIC and nanosleep.
#include "platform/real_clock.h"

#include <cerrno>
#include <cmath>
#include <ctime>

namespace jobix {

DateTime RealClock::now() const {
    timespec ts{};
    ::clock_gettime(CLOCK_REALTIME, &ts);
    const std::time_t t = ts.tv_sec;
    if (static_cast<long>(t) != cached_second_) {
        std::tm tm{};
        ::localtime_r(&t, &tm);
        cached_ = DateTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
        cached_second_ = static_cast<long>(t);
    }
    DateTime now = cached_;
    now.millisecond = static_cast<int>(ts.tv_nsec / 1000000);
    return now;
}

double RealClock::monotonic() const {
    timespec ts{};
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

void RealClock::sleep(double seconds) {
    if (!(seconds > 0)) return;
    if (seconds > 1e9) seconds = 1e9;  // "forever" still fits a timespec
    timespec left{};
    left.tv_sec = static_cast<time_t>(seconds);
    left.tv_nsec = static_cast<long>((seconds - std::floor(seconds)) * 1e9);
    // A signal (a resize, say) cuts the sleep short: sleep what is left.
    while (::nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
}

}  // namespace jobix
