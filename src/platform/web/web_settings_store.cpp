#include "platform/web/web_settings_store.h"

#include <cstdlib>

#include "platform/web/web_bridge.h"

namespace tandrel {

std::optional<std::string> WebSettingsStore::load(const std::string& name) {
    char* text = tandrel_js_storage_load(keyOf(name).c_str());
    if (!text) return std::nullopt;
    std::string out(text);
    std::free(text);
    return out;
}

bool WebSettingsStore::keeps() const {
    return tandrel_js_storage_keeps() != 0;
}

// localStorage.setItem replaces the whole value at once, so no half-written file can exist.
void WebSettingsStore::save(const std::string& name, const std::string& text) {
    tandrel_js_storage_save(keyOf(name).c_str(), text.c_str());
}

}  // namespace tandrel
