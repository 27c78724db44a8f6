// A determinism check: the whole app from the splash, played by the autoplay player with a
// fixed seed, must end in exactly the same state every run and on every build. The state is
// hashed bit for bit (globals, every instance's type, position, depth and report fields); a
// change to the game's behaviour changes the hash, and the new one is printed with the seed.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "app/autoplay.h"
#include "app/rooms.h"
#include "shell/globals.h"
#include "tandrel/headless/headless_platform.h"
#include "tandrel/runtime/null_canvas.h"
#include "tandrel/runtime/report_writer.h"

namespace tandrel {
namespace {

constexpr std::uint64_t kSeed = 20261223;
constexpr int kFrames = 4000;

class Fnv {
  public:
    void add(std::string_view s) {
        for (unsigned char c : s) mix(c);
        mix(0);
    }
    void add(double d) {
        const auto bits = std::bit_cast<std::uint64_t>(d);
        for (int i = 0; i < 8; ++i) mix(static_cast<unsigned char>(bits >> (8 * i)));
    }
    std::uint64_t value() const { return h_; }

  private:
    void mix(unsigned char c) {
        h_ ^= c;
        h_ *= 1099511628211ULL;
    }
    std::uint64_t h_ = 14695981039346656037ULL;
};

void hashFields(Fnv& h, const ReportWriter& w) {
    for (const auto& [key, value] : w.fields()) {
        h.add(key);
        if (const double* d = std::get_if<double>(&value))
            h.add(*d);
        else
            h.add(std::get<std::string>(value));
    }
}

std::uint64_t playAndHash() {
    HeadlessPlatform p;
    NullCanvas canvas;
    p.world.setCanvas(canvas);
    setUpWorld(p.world);
    p.world.fixSeed(kSeed);
    p.world.startRoom(firstRoomName(p.world));
    AutoplayPlayer player(p.world);
    player.setStopScore(20);
    for (int f = 0; f < kFrames; ++f) {
        player.afterFrame();
        p.frame();
    }
    Fnv h;
    ReportWriter globalsReport;
    globals(p.world).report(globalsReport);
    hashFields(h, globalsReport);
    for (const Instance* i : p.world.instances()) {
        ReportWriter r;
        i->report(r);
        hashFields(h, r);
    }
    h.add(static_cast<double>(player.gamesStarted()));
    return h.value();
}

TEST(Determinism, ASeededAutoplayRunEndsInTheSameState) {
    const std::uint64_t first = playAndHash();
    EXPECT_EQ(playAndHash(), first) << "two runs in one process differ";
    constexpr std::uint64_t kExpected = 0x0ecc85c731bbbc33;
    std::printf("seed %llu, %d frames: state hash 0x%016llx\n",
                static_cast<unsigned long long>(kSeed), kFrames,
                static_cast<unsigned long long>(first));
    EXPECT_EQ(first, kExpected) << "the game's behaviour changed; if that was meant, the new "
                                   "hash is printed above";
}

}  // namespace
}  // namespace tandrel
