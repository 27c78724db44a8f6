/*
 * Plays a bank's sounds through an SDL audio device, which pulls samples on its own thread by
 * calling fill. That callback shares the mixer with the game's calls, so those lock the device
 * around each use of it. Without a device, playing and stopping do nothing.
 */
#include "tandrel/desktop/sdl_sound.h"

#include "platform/desktop/quiet_alsa.h"

namespace tandrel {

SdlSound::SdlSound() {
    quietAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    SDL_AudioSpec want{}, have{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlSound::fill;
    want.userdata = this;
    // The rate and channel count may come back different, but the sample format may not, so fill
    // can treat the stream as floats.
    device_ =
        SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (device_ == 0) return;
    // A device opens paused, so the mixer gets the real rate and channel count before the first
    // callback.
    channels_ = have.channels > 0 ? have.channels : 2;
    mixer_ = Mixer(have.freq);
    SDL_PauseAudioDevice(device_, 0);
}

void SdlSound::attach(const SoundBank& bank) {
    detach();
    bank_ = &bank;
}

void SdlSound::detach() {
    // Voices point into the bank's clips, so they are stopped before the bank is let go.
    stopAll();
    bank_ = nullptr;
}

SdlSound::~SdlSound() {
    // Closing the device ends the callbacks, which use this object, before its members are
    // destroyed.
    if (device_) SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSound::fill(void* self, Uint8* stream, int bytes) {
    auto* s = static_cast<SdlSound*>(self);
    // With two channels, 8192 bytes are 2048 floats, or 1024 frames.
    const int frames = bytes / static_cast<int>(sizeof(float)) / s->channels_;
    s->mixer_.mix(reinterpret_cast<float*>(stream), frames, s->channels_);
}

void SdlSound::play(int sound, int priority, bool loop) {
    const SoundClip* clip = bank_ ? bank_->find(sound) : nullptr;
    if (!device_ || !clip) return;
    SDL_LockAudioDevice(device_);
    mixer_.play(sound, *clip, priority, loop);
    SDL_UnlockAudioDevice(device_);
}

void SdlSound::stop(int sound) {
    if (!device_) return;
    SDL_LockAudioDevice(device_);
    mixer_.stop(sound);
    SDL_UnlockAudioDevice(device_);
}

void SdlSound::stopAll() {
    if (!device_) return;
    SDL_LockAudioDevice(device_);
    mixer_.stopAll();
    SDL_UnlockAudioDevice(device_);
}

bool SdlSound::isPlaying(int sound) const {
    if (!device_) return false;
    SDL_LockAudioDevice(device_);
    const bool playing = mixer_.isPlaying(sound);
    SDL_UnlockAudioDevice(device_);
    return playing;
}

}  // namespace tandrel
