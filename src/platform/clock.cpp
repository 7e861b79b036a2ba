// The DOS forms of the date and time of day, and the PC timer's tick count.
#include <cstdio>

#include "platform/clock.h"

namespace jobix {

namespace {
// The PC timer runs at 1193180 / 65536 Hz and its day counter rolls over at
// 0x1800B0 ticks, which is where "18.2 Hz" comes from.
constexpr long kTicksPerDay = 0x1800B0;
constexpr long kSecondsPerDay = 86400;
}  // namespace

std::string date_text(const DateTime& t) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", t.month, t.day, t.year);
    return buf;
}

std::string time_text(const DateTime& t) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", t.hour, t.minute, t.second);
    return buf;
}

long ticks_of_day(const DateTime& t) {
    long seconds = t.hour * 3600L + t.minute * 60L + t.second;
    return seconds * kTicksPerDay / kSecondsPerDay;
}

}  // namespace jobix
