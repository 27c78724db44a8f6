#include "platform/web/web_settings_store.h"

#include <cstdlib>

#include "platform/web/web_bridge.h"

namespace tandrel {

SettingsStore::Stored WebSettingsStore::load(const std::string& name) {
    int length = 0;
    char* text =
        tandrel_js_storage_load(keyOf(name).c_str(), static_cast<int>(kLargestText), &length);
    if (!text) return {length < 0 ? Stored::State::unreadable : Stored::State::missing, {}};
    Stored s{Stored::State::text, std::string(text, static_cast<std::size_t>(length))};
    std::free(text);
    return s;
}

bool WebSettingsStore::keeps() const {
    return tandrel_js_storage_keeps() != 0;
}

// localStorage.setItem replaces the whole value at once, so no half-written file can exist.
// The page is the one writer, so the text is still the one the merge read.
SettingsStore::Replaced WebSettingsStore::replace(const std::string& name, const std::string& text,
                                                  const Stored& base) {
    (void)base;
    tandrel_js_storage_save(keyOf(name).c_str(), text.data(), static_cast<int>(text.size()));
    return Replaced::done;
}

bool WebSettingsStore::setAside(const std::string& name) {
    return tandrel_js_storage_set_aside(keyOf(name).c_str(),
                                        keyOf(name + kDamagedSuffix).c_str()) != 0;
}

}  // namespace tandrel
