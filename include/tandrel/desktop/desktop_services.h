#pragma once
// The services a desktop world gets from the desktop itself: SDL sound and haptics, the
// in-window text prompt, the system's pause and queries, the browser and the clock. The
// settings store and the social and game services are the front end's to choose.

#include "tandrel/desktop/desktop_system.h"
#include "tandrel/desktop/sdl_haptics.h"
#include "tandrel/desktop/sdl_sound.h"
#include "tandrel/desktop/system_clock.h"
#include "tandrel/desktop/text_prompt.h"
#include "tandrel/desktop/xdg_browser.h"
#include "tandrel/runtime/services.h"

namespace tandrel {

/// The desktop's own services, owned here; a DesktopWindow drives the sound, the prompt and the
/// pause from them.
struct DesktopServices {
    SdlSound sound;        ///< the default output device, or silence without one
    SdlHaptics haptics;    ///< rumble on the first device that has it, or nothing
    TextPrompt prompt;     ///< the text-input dialog, drawn in the window
    DesktopSystem system;  ///< the window's pause and the system's queries
    XdgBrowser browser;    ///< web addresses opened with xdg-open
    SystemClock clock;     ///< the real clocks

    /// These with the front end's settings store and, optionally, its social and game
    /// services, which must outlive the world as these do.
    Services services(SettingsStore& settings, Social* social = nullptr,
                      GameServices* gameServices = nullptr);
};

}  // namespace tandrel
