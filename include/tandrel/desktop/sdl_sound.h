#pragma once
// Sound through SDL2 audio: the default output device fed by the mixer from SDL's audio
// thread. Without an audio device (none present, or none that opens) everything is silent and
// nothing fails. The world's sound bank, given by attach(), must stay alive until detach() (or
// this sound's end): the audio thread reads its samples while they play.

#include <SDL.h>

#include "tandrel/desktop/mixer.h"
#include "tandrel/runtime/sound.h"

namespace tandrel {

class SdlSound : public Sound {
  public:
    SdlSound();
    ~SdlSound() override;
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    void attach(const SoundBank& bank);
    /// Stops everything and lets go of the bank.
    void detach();
    bool hasDevice() const { return device_ != 0; }

    void play(int sound, int priority, bool loop) override;
    void stop(int sound) override;
    void stopAll() override;
    bool isPlaying(int sound) const override;

  private:
    static void fill(void* self, Uint8* stream, int bytes);

    const SoundBank* bank_ = nullptr;
    SDL_AudioDeviceID device_ = 0;
    int channels_ = 2;
    Mixer mixer_;
};

}  // namespace tandrel
