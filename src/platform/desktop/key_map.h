#pragma once
// SDL key codes to the game's virtual-key numbering (runtime/keys.h).

#include <SDL.h>

namespace tandrel {

// The game's code for a key, or -1 for a key the game has no number for.
int gameKeyCode(SDL_Keycode key);

}  // namespace tandrel
