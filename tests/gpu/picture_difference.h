#pragma once
// How far the GPU canvas's picture is from Cairo's, both 0xAARRGGBB rows top down: the mean
// absolute difference per colour channel, and the share of pixels with a channel off by more
// than 64 (edges antialiased on one side only), with the first of them.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace tandrel::gpu_testing {

struct Difference {
    double mean = 0;  ///< mean absolute difference per channel, 0 to 255
    double far = 0;   ///< share of pixels with a channel off by more than 64
    int farX = -1, farY = -1;
};

inline Difference compare(const std::vector<std::uint32_t>& a, const std::uint32_t* b, int w,
                          int h) {
    Difference d;
    double sum = 0;
    long far = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = a[static_cast<std::size_t>(y) * w + x];
            const std::uint32_t q = b[static_cast<std::size_t>(y) * w + x];
            int most = 0;
            for (int s = 0; s < 24; s += 8) {
                const int e = std::abs(int((p >> s) & 255) - int((q >> s) & 255));
                sum += e;
                most = std::max(most, e);
            }
            if (most > 64) {
                if (!far) d.farX = x, d.farY = y;
                ++far;
            }
        }
    d.mean = sum / (3.0 * w * h);
    d.far = double(far) / (double(w) * h);
    return d;
}

}  // namespace tandrel::gpu_testing
