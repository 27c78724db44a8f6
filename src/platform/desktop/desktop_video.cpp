/*
 * Starts and stops SDL video for a window and finds the folder for user data.
 */
#include "tandrel/desktop/desktop_video.h"

#include <SDL.h>

namespace tandrel {

bool openVideo() {
    const auto set = [](const char* name) {
        const char* v = SDL_getenv(name);
        return v && *v;
    };
    // Asked before SDL tries each driver, which prints errors of its own.
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (!set("SDL_VIDEODRIVER") && !set("DISPLAY") && !set("WAYLAND_DISPLAY")) return false;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return false;
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // SDL may fall back to a driver that shows nothing: that counts as failure, unless
    // SDL_VIDEODRIVER named that very driver.
    if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
        SDL_Quit();
        return false;
    }
    return true;
}

void closeVideo() {
    SDL_Quit();
}

std::string userDataFolder(const char* app) {
    char* pref = SDL_GetPrefPath("", app);
    // Without a preferences folder, the current directory serves.
    if (!pref) return ".";
    std::string folder = pref;
    SDL_free(pref);
    return folder;
}

}  // namespace tandrel
