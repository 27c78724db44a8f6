/*
 * Supplies a steady microsecond count for measuring intervals, and the local date and time.
 */
#include "tandrel/desktop/system_clock.h"

#include <chrono>
#include <ctime>

namespace tandrel {

std::int64_t SystemClock::micros() const {
    using namespace std::chrono;
    // The steady clock does not jump when the system time is set, but its starting point is
    // arbitrary, so only differences have meaning.
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

DateTime SystemClock::now() const {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    // tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     local.tm_sec};
}

}  // namespace tandrel
