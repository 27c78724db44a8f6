#include "platform/web/web_haptics.h"

#include <algorithm>

#include "platform/web/web_bridge.h"

namespace tandrel {

// The game has one effect, a short knock; higher numbers buzz a little longer.
void WebHaptics::play(int effect) {
    tandrel_js_vibrate(40 + 20 * std::clamp(effect, 0, 10));
}

void WebHaptics::stopAll() {
    tandrel_js_vibrate(0);
}

}  // namespace tandrel
