#pragma once
// The real clocks: a steady microsecond count and the local date and time.

#include "tandrel/runtime/clock.h"

namespace tandrel {

class SystemClock : public Clock {
  public:
    std::int64_t micros() const override;
    DateTime now() const override;
};

}  // namespace tandrel
