#include "assets/assets.h"
#include "assets/music.h"
#include "assets/sound_effects.h"
#include "tandrel/runtime/sound_bank.h"

namespace tandrel {

void addSounds(SoundBank& bank) {
    // The order is the asset numbering the game plays them by. Each is synthesised when first
    // played (or looked up), so start-up does not wait for the music.
    bank.add(deferredClip("catch", makeCatchSound));
    bank.add(deferredClip("new_best", makeNewBestSound));
    bank.add(deferredClip("splash", makeSplashSound));
    bank.add(deferredClip("music", makeMusic));
    bank.add(deferredClip("game_over", makeGameOverSound));
}

}  // namespace tandrel
