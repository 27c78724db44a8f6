#pragma once
// The social network where the platform has none (desktop, web): a sign-in succeeds at once,
// and the feed dialog opens the web feed address in the browser.

#include "tandrel/runtime/browser.h"
#include "tandrel/runtime/social.h"

namespace tandrel {

class LocalSocial : public Social {
  public:
    explicit LocalSocial(Browser& browser) : browser_(browser) {}

    void init() override {}
    void login(const std::vector<std::string>& permissions) override;
    std::string status() const override { return status_; }
    void dialog(const std::string& kind, const KeyValues& values) override;

  private:
    Browser& browser_;
    std::string status_ = "IDLE";
};

}  // namespace tandrel
