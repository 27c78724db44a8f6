#pragma once
// One of every faked platform service, handed out as the Services of a world: the headless
// platform of the tests and the headless command both run on it.

#include "tandrel/headless/fake_services.h"

namespace tandrel {

/// One fake of each service, owned here, for a world's Services; tests read and script them.
struct FakeServiceSet {
    ///@{

    /// The fakes services() hands out; they live as long as this set.
    FakeSound sound;
    FakeHaptics haptics;
    MemorySettingsStore settings;
    FakeTextDialog dialog;
    FakeSystem system;
    FakeBrowser browser;
    FakeSocial social;
    FakeGameServices gameServices;
    FakeClock clock;
    ///@}

    /// The services, with `settingsStore` in place of the memory store when one is given.
    Services services(SettingsStore* settingsStore = nullptr);
};

}  // namespace tandrel
