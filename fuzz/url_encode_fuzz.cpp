// URL encoding of query values: the result holds only unreserved characters and %XX, and
// decodes back to the value, whatever its bytes.

#include <string>

#include "fuzz_check.h"
#include "tandrel/runtime/browser.h"

using namespace tandrel;

namespace {

bool unreserved(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.' || c == '~';
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;  // the encoder writes upper-case digits only
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view value = fuzz::asText(data, size);
    const std::string encoded = urlEncode(value);
    std::string decoded;
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        if (encoded[i] != '%') {
            FUZZ_CHECK(unreserved(encoded[i]));
            decoded += encoded[i];
            continue;
        }
        FUZZ_CHECK(i + 2 < encoded.size());
        const int hi = hexValue(encoded[i + 1]), lo = hexValue(encoded[i + 2]);
        FUZZ_CHECK(hi >= 0 && lo >= 0);
        const char byte = static_cast<char>(hi * 16 + lo);
        FUZZ_CHECK(!unreserved(byte));  // what may stay plain is never encoded
        decoded += byte;
        i += 2;
    }
    FUZZ_CHECK(decoded == value);
    return 0;
}
