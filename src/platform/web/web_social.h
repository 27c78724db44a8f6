#pragma once
// The social network's stand-in for the web build: sign-in succeeds at once and the feed
// dialog opens the service's web feed page with the values as its query. The game itself
// uses the web dialog directly when it runs in a browser, so this is the fallback path.

#include "runtime/browser.h"
#include "runtime/social.h"

namespace tandrel {

class WebSocial : public Social {
  public:
    // feedAddress: the web feed dialog's address, without a query; browser must outlive this.
    WebSocial(Browser& browser, std::string feedAddress)
        : browser_(browser), feedAddress_(std::move(feedAddress)) {}

    void init() override {}
    void login(const std::vector<std::string>&) override { status_ = "AUTHORISED"; }
    std::string status() const override { return status_; }
    void dialog(const std::string& kind, const KeyValues& values) override;

  private:
    Browser& browser_;
    std::string feedAddress_;
    std::string status_ = "IDLE";
};

}  // namespace tandrel
