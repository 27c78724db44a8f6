#include "assets/assets.h"
#include "assets/music.h"
#include "assets/sound_effects.h"
#include "runtime/sound_bank.h"

namespace tandrel {

void addSounds(SoundBank& bank) {
    // The order is the asset numbering the game plays them by.
    bank.add(makeCatchSound());
    bank.add(makeNewBestSound());
    bank.add(makeSplashSound());
    bank.add(makeMusic());
    bank.add(makeGameOverSound());
}

}  // namespace tandrel
