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
};

}  // namespace jobix
