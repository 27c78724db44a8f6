#include "runtime/settings_store.h"

#include <cmath>
#include <cstdio>

#include "runtime/number_text.h"

namespace tandrel {

void SettingsStore::open(const std::string& name) {
    if (open_) close();
    name_ = name;
    doc_ = IniDocument{};
    if (auto text = load(name))
        if (auto parsed = IniDocument::parse(*text)) doc_ = std::move(*parsed);
    open_ = true;
    dirty_ = false;
}

double SettingsStore::readNumber(const std::string& section, const std::string& key,
                                 double fallback) const {
    const std::string* v = open_ ? doc_.find(section, key) : nullptr;
    if (!v || v->empty()) return fallback;
    double value = 0;
    if (!parseNumber(*v, value) || !std::isfinite(value)) return fallback;
    return value;
}

std::string SettingsStore::readText(const std::string& section, const std::string& key,
                                    const std::string& fallback) const {
    const std::string* v = open_ ? doc_.find(section, key) : nullptr;
    return v ? *v : fallback;
}

void SettingsStore::writeNumber(const std::string& section, const std::string& key, double value) {
    writeText(section, key, formatNumber(value));
}

void SettingsStore::writeText(const std::string& section, const std::string& key,
                              const std::string& value) {
    if (!open_) return;
    // Quotes and line breaks would change the file's structure; they never belong in a value.
    std::string clean;
    for (char ch : value)
        if (ch != '"' && ch != '\n' && ch != '\r') clean += ch;
    doc_.set(section, key, clean);
    dirty_ = true;
}

void SettingsStore::close() {
    if (open_ && dirty_) save(name_, doc_.serialize());
    open_ = false;
    dirty_ = false;
}

std::string formatNumber(double value) {
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.0f", value);
        return buf;
    }
    return shortestNumber(value);
}

}  // namespace tandrel
