#pragma once
// Opens addresses in a new browser tab with window.open. Popup blockers allow it because the
// game opens a share within a frame or two of the player's click, while the click still
// counts as the user's gesture.

#include "tandrel/runtime/browser.h"

namespace tandrel {

class WebBrowser : public Browser {
  public:
    void openUrl(const std::string& url) override;
};

}  // namespace tandrel
