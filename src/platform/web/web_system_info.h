#pragma once
// The page as the operating system sees it: hidden means paused, and it is always a browser.

#include "tandrel/runtime/system_info.h"

namespace tandrel {

class WebSystemInfo : public SystemInfo {
  public:
    // True while the page is hidden and after it returns, until the player's next press, so
    // a game left in the background waits for the player instead of resuming by itself.
    bool osPaused() const override;
    bool inBrowser() const override { return true; }
    OsKind osKind() const override { return OsKind::browser; }
    bool networkConnected() const override;
};

}  // namespace tandrel
