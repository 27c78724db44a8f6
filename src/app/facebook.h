#pragma once
// The social poster: signs in to the social network when a share is requested and opens the
// feed dialog, or in a browser the web feed dialog. Polls the sign-in on frame timer 0.

#include <string>
#include <vector>

#include "tandrel/runtime/instance.h"

namespace tandrel {

class facebook : public Instance {
    TANDREL_TYPE(facebook, Instance)
  public:
    // Notification: open the feed dialog now (the sign-in is done).
    static constexpr int kPost = 0;
    static constexpr int kLoginTimer = 0;

    std::string uiFBPicture;
    std::string uiFBLink;
    std::string uiFBName = "Tandrel Mobile Game";
    std::string uiFBCaption = "Fun Mobile Arcade Game";
    std::string uiFBDescription;
    int uiFBPost = 0;
    int uiFBLogin = 0;
    int inlogin = 0;
    std::vector<std::string> fbpermissions;
    int FB_html = 0;

    // The web feed dialog address for the current fields.
    std::string webFeedUrl() const;

  protected:
    void onCreate() override;
    void onTimer(int index) override;
    void onNotify(int number, Instance& sender) override;

  private:
    void post();
};

}  // namespace tandrel
