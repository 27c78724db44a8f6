#pragma once
// A window's size as the display server has it. SDL's own idea of it can be wrong: asked for
// full screen on an X server without a window manager, SDL takes the window to be as large as
// the screen although nothing resized it, reports that size in its events, and keeps it when
// asked to leave full screen again.

#include <optional>

struct SDL_Window;

namespace tandrel {

struct WindowSize {
    int width = 0, height = 0;
};

// The size the X server gives the window (in pixels, which are SDL's window units on X11); none
// where SDL does not run on X11 or the server cannot be asked.
std::optional<WindowSize> serverWindowSize(SDL_Window* window);

}  // namespace tandrel
