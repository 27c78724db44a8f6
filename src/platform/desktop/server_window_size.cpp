/*
 * Asks the X server itself for a window's size, through a function looked up at run time. A
 * different video system, a failed lookup or request, or a zero size gives no value instead of a
 * guess.
 */
#include "platform/desktop/server_window_size.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>

namespace tandrel {

std::optional<WindowSize> serverWindowSize(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    // SDL reads this version to learn which struct layout the caller has, so it must be set before
    // the query.
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return std::nullopt;
    // The call is looked up in the libX11 that SDL loaded, so the game links no X library.
    using GetGeometry = int (*)(Display*, Drawable, Window*, int*, int*, unsigned*, unsigned*,
                                unsigned*, unsigned*);
    auto getGeometry = reinterpret_cast<GetGeometry>(dlsym(RTLD_DEFAULT, "XGetGeometry"));
    void* lib = nullptr;
    // RTLD_NOLOAD finds the library only if it is already loaded. Success adds a reference, which
    // the dlclose below gives back after the last use of the function.
    if (!getGeometry && (lib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD)))
        getGeometry = reinterpret_cast<GetGeometry>(dlsym(lib, "XGetGeometry"));
    std::optional<WindowSize> size;
    Window root;
    int x = 0, y = 0;
    unsigned w = 0, h = 0, border = 0, depth = 0;
    if (getGeometry &&
        getGeometry(info.info.x11.display, info.info.x11.window, &root, &x, &y, &w, &h, &border,
                    &depth) != 0 &&
        w > 0 && h > 0)
        size = WindowSize{static_cast<int>(w), static_cast<int>(h)};
    if (lib) dlclose(lib);
    return size;
#else
    (void)window;
    return std::nullopt;
#endif
}

}  // namespace tandrel
