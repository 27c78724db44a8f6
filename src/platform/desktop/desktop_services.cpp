/*
 * Gathers pointers to the desktop's own services and the caller's into one Services; nothing is
 * copied, so what they point to must outlive it.
 */
#include "tandrel/desktop/desktop_services.h"

namespace tandrel {

Services DesktopServices::services(SettingsStore& settings, Social* social,
                                   GameServices* gameServices) {
    return Services{
        .sound = &sound,
        .haptics = &haptics,
        .settings = &settings,
        .dialog = &prompt,
        .system = &system,
        .browser = &browser,
        .social = social,
        .gameServices = gameServices,
        .clock = &clock,
    };
}

}  // namespace tandrel
