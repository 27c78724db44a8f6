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

struct DesktopServices {
    SdlSound sound;
    SdlHaptics haptics;
    TextPrompt prompt;
    DesktopSystem system;
    XdgBrowser browser;
    SystemClock clock;

    /// These with the front end's, which must outlive the world as these do.
    Services services(SettingsStore& settings, Social* social = nullptr,
                      GameServices* gameServices = nullptr);
};

}  // namespace tandrel
