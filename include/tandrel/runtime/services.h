#pragma once
// The platform facilities a world uses, provided by the front end. The front end owns them and
// keeps them alive as long as the world. Every pointer must be set but the social and game
// services, which only a game that shares or keeps leaderboards asks for: a world without them
// works, and their users check.

#include "tandrel/runtime/browser.h"
#include "tandrel/runtime/clock.h"
#include "tandrel/runtime/game_services.h"
#include "tandrel/runtime/haptics.h"
#include "tandrel/runtime/settings_store.h"
#include "tandrel/runtime/social.h"
#include "tandrel/runtime/sound.h"
#include "tandrel/runtime/system_info.h"
#include "tandrel/runtime/text_dialog.h"

namespace tandrel {

struct Services {
    Sound* sound = nullptr;
    Haptics* haptics = nullptr;
    SettingsStore* settings = nullptr;
    TextDialog* dialog = nullptr;
    SystemInfo* system = nullptr;
    Browser* browser = nullptr;
    Social* social = nullptr;              ///< optional
    GameServices* gameServices = nullptr;  ///< optional
    Clock* clock = nullptr;

    /// Whether every service a world needs is set.
    bool complete() const {
        return sound && haptics && settings && dialog && system && browser && clock;
    }
};

}  // namespace tandrel
