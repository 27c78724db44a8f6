/*
 * Writes the shared globals to a report, each under its field's name; the two handles appear as
 * their serials alone, and toldNotKept is left out.
 */
#include "shell/globals.h"

#include "tandrel/runtime/report_writer.h"

namespace tandrel {

void Globals::report(ReportWriter& out) const {
    out.add("inGame", inGame);
    out.add("game_paused", game_paused);
    out.add("game_pause_object", static_cast<double>(game_pause_object.serial));
    out.add("curVine", static_cast<double>(curVine.serial));
    out.add("game_music_on", game_music_on);
    out.add("highScore", highScore);
    out.add("game_sound_effects_on", game_sound_effects_on);
    out.add("game_haptic_on", game_haptic_on);
    out.add("gamestat_first_run", gamestat_first_run);
}

}  // namespace tandrel
