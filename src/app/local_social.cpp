/*
 * Stands in for a social network: login sets the status to AUTHORISED at once, and a feed dialog
 * becomes a web address opened in the browser.
 */
#include "app/local_social.h"

#include "app/sharing.h"

namespace tandrel {

void LocalSocial::login(const std::vector<std::string>& /*permissions*/) {
    status_ = "AUTHORISED";
}

void LocalSocial::dialog(const std::string& kind, const KeyValues& values) {
    if (kind != "feed") return;
    // The first pair with the key wins, and a missing key gives an empty string, so a partial set
    // of values still makes an address.
    auto value = [&](const char* key) {
        for (const auto& [k, v] : values)
            if (k == key) return v;
        return std::string();
    };
    browser_.openUrl(webFeedUrl(value("link"), value("picture"), value("name"), value("caption"),
                                value("description")));
}

}  // namespace tandrel
