#pragma once
// The operating-system queries on the desktop: the window being minimised or hidden is the
// system's pause; the network counts as there when an interface other than loopback is up.

#include "tandrel/runtime/system_info.h"

namespace tandrel {

class DesktopSystem : public SystemInfo {
  public:
    void setPaused(bool paused) { paused_ = paused; }

    bool osPaused() const override { return paused_; }
    bool inBrowser() const override { return false; }
    OsKind osKind() const override;
    bool networkConnected() const override;

  private:
    bool paused_ = false;
};

}  // namespace tandrel
