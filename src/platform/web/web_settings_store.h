#pragma once
// The settings file as INI text in localStorage, one item per file name. A browser that
// refuses storage (private mode, quota) reads as an empty file and drops writes. A single
// page writes an item at a time and setItem replaces it whole, so no lock is needed.

#include "tandrel/runtime/settings_store.h"

namespace tandrel {

class WebSettingsStore : public SettingsStore {
  public:
    // The localStorage key of a settings file.
    static std::string keyOf(const std::string& name) { return "tandrel/" + name; }
    bool keeps() const override;

  protected:
    Stored load(const std::string& name) override;
    Replaced replace(const std::string& name, const std::string& text, const Stored& base) override;
    bool setAside(const std::string& name) override;
};

}  // namespace tandrel
