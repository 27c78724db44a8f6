#pragma once

#include <cstdint>

namespace tandrel {

struct DateTime {
    int year = 2000, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
};

class Clock {
  public:
    virtual ~Clock() = default;
    virtual std::int64_t micros() const = 0;
    virtual DateTime now() const = 0;
};

}  // namespace tandrel
