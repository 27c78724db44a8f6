#pragma once
// Sound through SDL2 audio: the default output device fed by the mixer from SDL's audio
// thread. Without an audio device (none present, or none that opens) everything is silent and
// nothing fails. The world's sound bank, given by attach(), must stay alive until detach() (or
// this sound's end): the audio thread reads its samples while they play.

#include <SDL.h>

#include "tandrel/desktop/mixer.h"
#include "tandrel/runtime/sound.h"

namespace tandrel {

/// Sound through SDL2 audio, mixed by a Mixer on SDL's audio thread.
class SdlSound : public Sound {
  public:
    /// Opens the default output device (float samples, stereo and 44.1 kHz unless the device
    /// wants otherwise) and starts it; without one, the sound stays silent. The destructor
    /// closes the device.
    SdlSound();
    ~SdlSound() override;
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    /// Plays from `bank` from now on (detaching the one before); it must stay alive until
    /// detach() or the end of this sound.
    void attach(const SoundBank& bank);
    /// Stops everything and lets go of the bank.
    void detach();
    /// Whether an output device was opened.
    bool hasDevice() const { return device_ != 0; }

    /// Plays the bank's clip of that number; nothing without a device, a bank or that clip.
    void play(int sound, int priority, bool loop) override;
    /// Stops every voice playing the sound.
    void stop(int sound) override;
    /// Stops every sound.
    void stopAll() override;
    /// Whether a voice plays the sound; false without a device.
    bool isPlaying(int sound) const override;

  private:
    static void fill(void* self, Uint8* stream, int bytes);

    const SoundBank* bank_ = nullptr;
    SDL_AudioDeviceID device_ = 0;
    int channels_ = 2;
    Mixer mixer_;
};

}  // namespace tandrel
