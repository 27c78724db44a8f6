#pragma once
// Sound through Web Audio. Each clip is handed to the page the first time it plays and kept
// there as an AudioBuffer. The page unlocks audio at the first touch, click or key, as mobile
// browsers require; until then one-shot sounds are dropped and looped ones wait to start.
// Reads clips from the bank it is given, which must outlive it. Going, it stops what it plays
// and what waits, so the page never calls back into a sound that is gone.

#include <vector>

#include "tandrel/runtime/sound.h"

namespace tandrel {

class SoundBank;

class WebSound : public Sound {
  public:
    WebSound() = default;
    ~WebSound() override { stopAll(); }
    WebSound(const WebSound&) = delete;
    WebSound& operator=(const WebSound&) = delete;

    // The clips to play; the bank must outlive this. Until set, nothing plays.
    void setBank(const SoundBank& sounds) { sounds_ = &sounds; }

    void play(int sound, int priority, bool loop) override;
    void stop(int sound) override;
    void stopAll() override;
    bool isPlaying(int sound) const override;

  private:
    const SoundBank* sounds_ = nullptr;
    std::vector<bool> uploaded_;
};

}  // namespace tandrel
