/*
 * Passes an address as a NUL-terminated string to the page's JavaScript.
 */
#include "platform/web/web_browser.h"

#include "platform/web/web_bridge.h"

namespace tandrel {

void WebBrowser::openUrl(const std::string& url) {
    tandrel_js_open_url(url.c_str());
}

}  // namespace tandrel
