// The best score's scrambling: any stored text deciphers without fault and loads as a score
// of at least 0; any text enciphers and deciphers back to itself.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "shell/build_settings.h"
#include "shell/settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tandrel;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<int> bytes = decodeBase64Loosely(text);
    if (bytes.size() > (size + 3) / 4 * 3) std::abort();
    for (int b : bytes)
        if (b < -1 || b > 255) std::abort();
    const std::string plain = rc4_decrypt_b64(text, build::kScoreKey);
    if (plain.size() != bytes.size()) std::abort();
    int score = -5;
    if (scoreFromDigits(plain, score) && score < 0) std::abort();
    if (rc4_decrypt_b64(rc4_encrypt_b64(text, build::kScoreKey), build::kScoreKey) != text)
        std::abort();
    // The key is a build setting: any key works both ways.
    const std::string_view key = text.substr(0, 16);
    if (rc4_decrypt_b64(rc4_encrypt_b64(text, key), key) != text) std::abort();
    return 0;
}
