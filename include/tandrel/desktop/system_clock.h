#pragma once
// The real clocks: a steady microsecond count and the local date and time.

#include "tandrel/runtime/clock.h"

namespace tandrel {

/// The Clock of the machine.
class SystemClock : public Clock {
  public:
    /// Microseconds of the steady clock: they only go forward; their zero means nothing.
    std::int64_t micros() const override;
    /// The local date and time, to the second.
    DateTime now() const override;
};

}  // namespace tandrel
