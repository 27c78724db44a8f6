#pragma once
// The game's shared globals, one struct per world (world.state<Globals>()). Start-up gives them
// their start values and the settings file overwrites the five it stores.

#include "tandrel/runtime/types.h"
#include "tandrel/runtime/world.h"

namespace tandrel {

class ReportWriter;

struct Globals {
    int inGame = 0;
    int game_paused = 0;
    Handle game_pause_object = noone;
    Handle curVine = noone;
    int game_music_on = 1;
    int highScore = 1;
    int game_sound_effects_on = 1;
    int game_haptic_on = 1;
    double gamestat_first_run = 1;
    // The player was told that the best score cannot be kept (once a run).
    int toldNotKept = 0;

    void report(ReportWriter& out) const;
};

inline Globals& globals(World& world) {
    return world.state<Globals>();
}

}  // namespace tandrel
