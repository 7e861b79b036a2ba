// The system's clock: local time of day, a monotonic count for deadlines,
// and a pause that sleeps rather than spins.
#pragma once

#include "platform/clock.h"

namespace jobix {

class RealClock : public Clock {
public:
    DateTime now() const override;
    double monotonic() const override;
    void sleep(double seconds) override;

private:
    // The local time of the last second asked about: a prompt asks several
    // times per key, and the conversion takes the time zone's lock.
    mutable long cached_second_ = -1;
    mutable DateTime cached_{};
};

}  // namespace jobix
