#pragma once
/// @file
/// The clock service.

#include <cstdint>

namespace tandrel {

/// A calendar date and time of day, as the player's clock shows it.
struct DateTime {
    ///@{
    /// The date: year in full, month 1 to 12, day 1 to 31.
    int year = 2000, month = 1, day = 1;
    ///@}
    ///@{
    /// The time of day: hour 0 to 23, minute and second 0 to 59.
    int hour = 0, minute = 0, second = 0;
    ///@}
};

/// Time for the game: a steady count for measuring and the local date and time.
class Clock {
  public:
    virtual ~Clock() = default;
    /// Microseconds from an arbitrary start, never going back: only differences mean anything.
    virtual std::int64_t micros() const = 0;
    /// The local date and time now.
    virtual DateTime now() const = 0;
};

}  // namespace tandrel
