#include "assets/assets.h"
#include "runtime/sound_bank.h"

namespace tandrel {

void addSounds(SoundBank& /*bank*/) {}

}  // namespace tandrel
