// The clock: local time of day and date, and a monotonic count of seconds
// for deadlines. Tests replace it with FakeClock and advance it by hand.
#pragma once

#include <string>

namespace jobix {

struct DateTime {
    int year = 1995, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
    int millisecond = 0;  // into the second: a wait can end just after it turns
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime now() const = 0;        // local time
    virtual double monotonic() const = 0;    // seconds; never goes back
    virtual void sleep(double seconds) = 0;  // a timed pause that polls nothing
};

// The DOS forms of the clock: "MM-DD-YYYY" and "HH:MM:SS".
std::string date_text(const DateTime& t);
std::string time_text(const DateTime& t);
// 18.2 Hz ticks since midnight, as the PC timer counts them.
long ticks_of_day(const DateTime& t);

}  // namespace jobix
