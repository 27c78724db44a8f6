#pragma once
// One of every faked platform service, handed out as the Services of a world: the headless
// platform of the tests and the headless command both run on it.

#include "tandrel/headless/fake_services.h"

namespace tandrel {

/// One fake of each service, owned here, for a world's Services; tests read and script them.
struct FakeServiceSet {
    FakeSound sound;                ///< logs its calls
    FakeHaptics haptics;            ///< counts effects and stops
    MemorySettingsStore settings;   ///< used unless services() is given another store
    FakeTextDialog dialog;          ///< answered by the test or by an input script
    FakeSystem system;              ///< answers from fields the test sets
    FakeBrowser browser;            ///< keeps the addresses it was asked to open
    FakeSocial social;              ///< logs logins and dialogs
    FakeGameServices gameServices;  ///< keeps the scores posted
    FakeClock clock;                ///< moves only when advanced (a HeadlessPlatform frame does)

    /// The services, with `settingsStore` in place of the memory store when one is given.
    Services services(SettingsStore* settingsStore = nullptr);
};

}  // namespace tandrel
