/*
 * Hands out pointers to the set's own fakes, with the caller's settings store replacing the
 * built-in one unless it is null.
 */
#include "tandrel/headless/fake_service_set.h"

namespace tandrel {

Services FakeServiceSet::services(SettingsStore* settingsStore) {
    return Services{
        .sound = &sound,
        .haptics = &haptics,
        .settings = settingsStore ? settingsStore : &settings,
        .dialog = &dialog,
        .system = &system,
        .browser = &browser,
        .social = &social,
        .gameServices = &gameServices,
        .clock = &clock,
    };
}

}  // namespace tandrel
