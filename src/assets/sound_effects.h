#pragma once
// The game's short sound effects, each synthesised into a fresh clip.

#include "tandrel/runtime/sound_bank.h"

namespace tandrel {

SoundClip makeCatchSound();     // a bright springy pluck, ~0.2 s
SoundClip makeNewBestSound();   // a rising chime, ~0.8 s
SoundClip makeSplashSound();    // a noise burst with a bubbly tail, ~0.8 s
SoundClip makeGameOverSound();  // a descending sting, ~1 s

}  // namespace tandrel
