#include "tandrel/runtime/settings_store.h"

#include <cmath>
#include <cstdio>

#include "tandrel/runtime/number_text.h"

namespace tandrel {

SettingsStore::Stored SettingsStore::loadWithinCap(const std::string& name) {
    Stored s = load(name);
    if (s.state == Stored::State::text && s.text.size() > kLargestText) {
        s.state = Stored::State::unreadable;
        s.text.clear();
    }
    return s;
}

void SettingsStore::open(const std::string& name) {
    if (open_) close();
    name_ = name;
    const Stored s = loadWithinCap(name);
    doc_ = s.state == Stored::State::text ? IniDocument::parse(s.text) : IniDocument{};
    changes_.clear();
    open_ = true;
}

void SettingsStore::openToUpdate(const std::string& name) {
    if (open_) close();
    lockWriters(name);
    locked_ = true;
    open(name);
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
                              const std::string& value, KeepStored keepStored) {
    if (open_ && doc_.set(section, key, value))
        changes_.push_back({section, key, value, keepStored});
}

void SettingsStore::close() {
    if (open_ && !changes_.empty()) {
        if (!locked_) lockWriters(name_);
        locked_ = true;
        save();
    }
    if (locked_) unlockWriters();
    locked_ = false;
    open_ = false;
    changes_.clear();
    doc_ = IniDocument{};
}

// Under the writers' lock: what another writer saved since open stays, the keys written here
// go on top of it. The lock may not be had (or its holder stopped and was given up on), so
// the text is only replaced while it is still the one merged; otherwise the merge starts again
// from the newer text, and the rules of the keys see the other writer's values.
void SettingsStore::save() {
    for (int round = 0; round < kMergeRounds; ++round) {
        Stored now = loadWithinCap(name_);
        if (now.state == Stored::State::unreadable) {
            if (!setAside(name_)) return;
            now = Stored{};
        }
        IniDocument doc =
            now.state == Stored::State::text ? IniDocument::parse(now.text) : IniDocument{};
        for (const Change& c : changes_) {
            const std::string* stored = c.keepStored ? doc.find(c.section, c.key) : nullptr;
            if (!stored || !c.keepStored(*stored, c.value)) doc.set(c.section, c.key, c.value);
        }
        if (replace(name_, doc.serialize(), now) != Replaced::changedMeanwhile) return;
    }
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
