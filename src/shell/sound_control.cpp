/*
 * Gates every sound start on the stored sound setting and flips that setting, keeping the looped
 * music and the settings file in step.
 */
#include "shell/sound_control.h"

#include "shell/globals.h"
#include "shell/settings_file.h"
#include "tandrel/runtime/sound.h"
#include "tandrel/runtime/world.h"

namespace tandrel {

void play_sound(World& world, int sound, int priority, int loop) {
    if (globals(world).game_music_on == 0) return;
    world.sound().play(sound, priority, loop == 1);
}

void stop_sound(World& world, int sound) {
    world.sound().stop(sound);
}

void switch_sound(World& world) {
    Globals& g = globals(world);
    if (g.game_music_on) {
        g.game_music_on = 0;
        stop_sound(world, sounds::music);
    } else {
        // Set before the call, since play_sound returns at once while it is 0.
        g.game_music_on = 1;
        play_sound(world, sounds::music, 0, 1);
    }
    saveini(world, 0);
}

}  // namespace tandrel
