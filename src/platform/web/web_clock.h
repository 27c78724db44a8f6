#pragma once
// The page's clocks: performance.now() for the microsecond clock, the local date and time.

#include "tandrel/runtime/clock.h"

namespace tandrel {

class WebClock : public Clock {
  public:
    std::int64_t micros() const override;
    DateTime now() const override;
};

}  // namespace tandrel
