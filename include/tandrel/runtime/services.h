#pragma once
/// @file
/// The platform services a world uses.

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

/// The platform facilities a world uses, provided by the front end. The front end owns them
/// and keeps them alive as long as the world. Every pointer must be set but the social and
/// game services, which only a game that shares or keeps leaderboards asks for: a world
/// without them works, and their users check.
struct Services {
    Sound* sound = nullptr;                ///< plays the sounds
    Haptics* haptics = nullptr;            ///< vibrates
    SettingsStore* settings = nullptr;     ///< the settings files
    TextDialog* dialog = nullptr;          ///< asks the player for a text or a number
    SystemInfo* system = nullptr;          ///< what the game may ask about the system
    Browser* browser = nullptr;            ///< opens web addresses
    Social* social = nullptr;              ///< optional: the social network
    GameServices* gameServices = nullptr;  ///< optional: the leaderboards
    Clock* clock = nullptr;                ///< the time

    /// Whether every service a world needs is set.
    bool complete() const {
        return sound && haptics && settings && dialog && system && browser && clock;
    }
};

}  // namespace tandrel
