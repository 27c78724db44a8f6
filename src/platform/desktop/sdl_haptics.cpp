#include "tandrel/desktop/sdl_haptics.h"

namespace tandrel {

SdlHaptics::SdlHaptics() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
    for (int i = 0; i < SDL_NumHaptics() && !haptic_; ++i) {
        SDL_Haptic* h = SDL_HapticOpen(i);
        if (h && SDL_HapticRumbleSupported(h) == SDL_TRUE && SDL_HapticRumbleInit(h) == 0)
            haptic_ = h;
        else if (h)
            SDL_HapticClose(h);
    }
}

SdlHaptics::~SdlHaptics() {
    if (haptic_) SDL_HapticClose(haptic_);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

// Effect 41, the game's one vibration, is a firm quarter-second buzz; other numbers a lighter
// short one.
void SdlHaptics::play(int effect) {
    if (!haptic_) return;
    const bool strong = effect == 41;
    SDL_HapticRumblePlay(haptic_, strong ? 0.75f : 0.4f, strong ? 250 : 120);
}

void SdlHaptics::stopAll() {
    if (haptic_) SDL_HapticRumbleStop(haptic_);
}

}  // namespace tandrel
