#pragma once
// The world's one random generator (xoshiro256**): seedable, identical on every platform.

#include <array>
#include <cstdint>

namespace tandrel {

class Random {
  public:
    explicit Random(std::uint64_t seed = 1) { setSeed(seed); }

    void setSeed(std::uint64_t seed);
    std::uint64_t seed() const { return seed_; }
    std::uint64_t next();
    /// A real in [0, max).
    double real(double max);
    /// A whole number from 0 to max inclusive (0 when max < 1).
    int integer(int max);
    /// A whole number from lo to hi inclusive.
    int range(int lo, int hi) { return lo + integer(hi - lo); }

  private:
    std::uint64_t seed_ = 0;
    std::array<std::uint64_t, 4> s_{};
};

}  // namespace tandrel
