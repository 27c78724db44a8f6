/*
 * Generates repeatable pseudo-random numbers with xoshiro256**, its four state words filled from
 * one seed by SplitMix64.
 */
#include "tandrel/runtime/random.h"

namespace tandrel {

namespace {
// k must be 1 to 63, as a shift by 64 is undefined.
std::uint64_t rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

std::uint64_t splitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
}  // namespace

void Random::setSeed(std::uint64_t seed) {
    seed_ = seed;
    std::uint64_t x = seed;
    // splitMix advances x, so the words differ and even seed 0 avoids the all-zero state, which
    // would yield zeros forever.
    for (auto& word : s_) word = splitMix(x);
}

std::uint64_t Random::next() {
    const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

double Random::real(double max) {
    return static_cast<double>(next() >> 11) * 0x1.0p-53 * max;
}

int Random::integer(int max) {
    if (max < 1) return 0;
    // Widened first, so the largest int plus one does not overflow; max itself can be drawn.
    const auto span = static_cast<std::uint64_t>(max) + 1;
    return static_cast<int>(next() % span);
}

}  // namespace tandrel
