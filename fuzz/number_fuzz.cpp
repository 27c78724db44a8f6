// The number readers: the standard library's and the strtod one of the web build accept the
// same texts and read the same values, and what either writer writes reads back exactly.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "tandrel/runtime/number_text.h"

namespace {

bool same(double a, double b) {
    return (std::isnan(a) && std::isnan(b)) || (a == b && std::signbit(a) == std::signbit(b));
}

void readsBack(double value) {
    for (const std::string& text :
         {tandrel::shortestNumber(value), tandrel::shortestNumberByPrintf(value)}) {
        double a = 0, b = 0;
        if (!tandrel::parseNumber(text, a) || !tandrel::parseNumberByStrtod(text, b)) std::abort();
        if (!same(a, value) || !same(b, value)) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    double native = 0, strtod = 0;
    const bool a = tandrel::parseNumber(text, native);
    const bool b = tandrel::parseNumberByStrtod(text, strtod);
    if (a != b || (a && !same(native, strtod))) std::abort();
    if (a) readsBack(native);
    if (size >= sizeof(double)) {
        double bits = 0;
        std::memcpy(&bits, data, sizeof bits);
        readsBack(bits);
    }
    return 0;
}
