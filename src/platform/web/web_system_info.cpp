/*
 * Asks the page afresh on each call and turns its integer answers into booleans.
 */
#include "platform/web/web_system_info.h"

#include "platform/web/web_bridge.h"

namespace tandrel {

bool WebSystemInfo::osPaused() const {
    return tandrel_js_os_paused() != 0;
}

bool WebSystemInfo::networkConnected() const {
    return tandrel_js_online() != 0;
}

}  // namespace tandrel
