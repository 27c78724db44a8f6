#pragma once
// The operating-system queries on the desktop: the window being minimised or hidden is the
// system's pause; the network counts as there when an interface other than loopback is up.

#include "tandrel/runtime/system_info.h"

namespace tandrel {

/// SystemInfo on the desktop; the window sets the pause.
class DesktopSystem : public SystemInfo {
  public:
    /// Set by the window: minimised or hidden is paused.
    void setPaused(bool paused) { paused_ = paused; }

    /// As setPaused() left it.
    bool osPaused() const override { return paused_; }
    /// Always false.
    bool inBrowser() const override { return false; }
    /// The system this was built for.
    OsKind osKind() const override;
    /// Whether an interface other than loopback is up and running; false when the interfaces
    /// cannot be listed.
    bool networkConnected() const override;

  private:
    bool paused_ = false;
};

}  // namespace tandrel
