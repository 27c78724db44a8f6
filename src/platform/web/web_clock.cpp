/*
 * Reads a running microsecond count and the local calendar time from the browser, keeping no state
 * of its own.
 */
#include "platform/web/web_clock.h"

#include <emscripten.h>

#include <ctime>

namespace tandrel {

std::int64_t WebClock::micros() const {
    return static_cast<std::int64_t>(emscripten_get_now() * 1000.0);
}

DateTime WebClock::now() const {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    // tm counts years from 1900 and months from 0.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     local.tm_sec};
}

}  // namespace tandrel
