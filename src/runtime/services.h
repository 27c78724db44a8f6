#pragma once
// The platform facilities a world uses, provided by the front end. The front end owns them and
// keeps them alive as long as the world; every pointer must be set.

#include "runtime/browser.h"
#include "runtime/clock.h"
#include "runtime/game_services.h"
#include "runtime/haptics.h"
#include "runtime/settings_store.h"
#include "runtime/social.h"
#include "runtime/sound.h"
#include "runtime/system_info.h"
#include "runtime/text_dialog.h"

namespace tandrel {

struct Services {
    Sound* sound = nullptr;
    Haptics* haptics = nullptr;
    SettingsStore* settings = nullptr;
    TextDialog* dialog = nullptr;
    SystemInfo* system = nullptr;
    Browser* browser = nullptr;
    Social* social = nullptr;
    GameServices* gameServices = nullptr;
    Clock* clock = nullptr;

    bool complete() const {
        return sound && haptics && settings && dialog && system && browser && social &&
               gameServices && clock;
    }
};

}  // namespace tandrel
