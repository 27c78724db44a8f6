#pragma once
// The game's background music: one seamless loop, synthesised into a fresh clip.

#include "tandrel/runtime/sound_bank.h"

namespace tandrel {

SoundClip makeMusic();

}  // namespace tandrel
