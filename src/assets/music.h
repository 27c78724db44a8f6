#pragma once
// The game's background music: one seamless loop, synthesised into a fresh clip.

#include "runtime/sound_bank.h"

namespace tandrel {

SoundClip makeMusic();

}  // namespace tandrel
