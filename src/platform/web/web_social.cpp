/*
 * Opens the feed dialog as a web address built from the given pairs; other kinds are ignored.
 */
#include "platform/web/web_social.h"

namespace tandrel {

void WebSocial::dialog(const std::string& kind, const KeyValues& values) {
    if (kind != "feed") return;
    std::string url = feedAddress_;
    char sep = '?';
    for (const auto& [key, value] : values) {
        // Pairs a, 1 and b, 2 append ?a=1&b=2.
        url += sep + urlEncode(key) + '=' + urlEncode(value);
        sep = '&';
    }
    browser_.openUrl(url);
}

}  // namespace tandrel
