#pragma once
// The game's sounds go through these two calls: the sound setting (game_music_on) silences
// every start, while stopping always works.

namespace tandrel {

class World;

// The game's sounds by number.
namespace sounds {
inline constexpr int catchVine = 0;
inline constexpr int newBest = 1;
inline constexpr int toyLost = 2;
inline constexpr int music = 3;
inline constexpr int gameOver = 4;
}  // namespace sounds

// Starts a sound unless the sound setting is off; loop 1 repeats it until stopped.
void play_sound(World& world, int sound, int priority, int loop);
// Stops every playing instance of a sound, whatever the setting.
void stop_sound(World& world, int sound);
// The sound toggle: off stops the music (other sounds play out), on starts it looped at
// priority 0; either way the settings are saved.
void switch_sound(World& world);

}  // namespace tandrel
