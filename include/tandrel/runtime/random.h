#pragma once
/// @file
/// The world's random generator.

#include <array>
#include <cstdint>

namespace tandrel {

/// The world's one random generator (xoshiro256**, seeded through splitmix64): one seed gives
/// the same sequence on every platform. World::random() is the world's; World::fixSeed makes
/// a run repeatable.
class Random {
  public:
    /// A generator seeded with `seed`.
    explicit Random(std::uint64_t seed = 1) { setSeed(seed); }

    /// Restarts the sequence from a seed.
    void setSeed(std::uint64_t seed);
    /// The seed last set.
    std::uint64_t seed() const { return seed_; }
    /// The next 64 random bits.
    std::uint64_t next();
    /// A real in [0, max).
    double real(double max);
    /// A whole number from 0 to max inclusive (0 when max < 1).
    int integer(int max);
    /// A whole number from lo to hi inclusive (lo when hi < lo).
    int range(int lo, int hi) { return lo + integer(hi - lo); }

  private:
    std::uint64_t seed_ = 0;
    std::array<std::uint64_t, 4> s_{};
};

}  // namespace tandrel
