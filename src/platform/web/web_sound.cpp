#include "platform/web/web_sound.h"

#include <emscripten.h>

#include "platform/web/web_bridge.h"
#include "tandrel/runtime/sound_bank.h"

namespace tandrel {

void WebSound::play(int sound, int priority, bool loop) {
    if (!sounds_ || sound < 0 || sound >= sounds_->count()) return;
    // Before the player's first touch nothing can sound: a loop waits for it (and the page
    // plays it again then), a one-shot is dropped, and neither is synthesised yet.
    if (!tandrel_js_audio_running()) {
        if (loop) tandrel_js_sound_wait(sound, this);
        return;
    }
    const SoundClip* clip = sounds_->find(sound);
    if (!clip || clip->samples.empty() || clip->sampleRate <= 0) return;
    if (uploaded_.size() <= static_cast<std::size_t>(sound))
        uploaded_.resize(static_cast<std::size_t>(sound) + 1);
    if (!uploaded_[static_cast<std::size_t>(sound)]) {
        tandrel_js_sound_upload(sound, clip->samples.data(), static_cast<int>(clip->samples.size()),
                                clip->sampleRate);
        uploaded_[static_cast<std::size_t>(sound)] = true;
    }
    tandrel_js_sound_play(sound, priority, loop ? 1 : 0);
}

void WebSound::stop(int sound) {
    tandrel_js_sound_stop(sound);
}

void WebSound::stopAll() {
    tandrel_js_sound_stop_all();
}

bool WebSound::isPlaying(int sound) const {
    return tandrel_js_sound_playing(sound) != 0;
}

}  // namespace tandrel

// The page's call once audio runs, for each loop that waited (tandrel_js_sound_wait).
extern "C" EMSCRIPTEN_KEEPALIVE void tandrel_sound_loop(tandrel::WebSound* sound, int id) {
    if (sound) sound->play(id, 0, true);
}
