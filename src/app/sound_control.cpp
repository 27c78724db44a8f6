/*
 * Starts a sound only while game_music_on is not zero; stopping has no such test, so it works
 * while muted too.
 */
#include "app/sound_control.h"

#include "app/globals.h"
#include "runtime/sound.h"
#include "runtime/world.h"

namespace tandrel {

void play_sound(World& world, int sound, int priority, int loop) {
    if (globals(world).game_music_on == 0) return;
    world.sound().play(sound, priority, loop == 1);
}

void stop_sound(World& world, int sound) { world.sound().stop(sound); }

}  // namespace tandrel
