/*
 * Starts a run by resetting the globals, creating the hidden pause object and seeding the random
 * numbers.
 */
#include "shell/init.h"

#include "shell/globals.h"
#include "shell/pause.h"
#include "shell/settings_file.h"
#include "tandrel/runtime/world.h"

namespace tandrel {

void init::onCreate() {
    World& w = world();
    Globals& g = globals(w);
    g.inGame = 0;
    g.game_paused = 0;
    pause& p = w.create<pause>(kPauseX, kPauseY);
    p.visible = false;
    g.game_pause_object = p.handle();
    g.game_music_on = 1;
    g.curVine = noone;
    g.highScore = 1;
    w.seedRandomFromClock();
    // Comes last, or the start values would overwrite the stored settings.
    loadini(w);
}

}  // namespace tandrel
