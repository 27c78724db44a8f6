#pragma once
// The settings file as INI text in localStorage, one item per file name. A browser that
// refuses storage (private mode, quota) reads as an empty file and drops writes.

#include "runtime/settings_store.h"

namespace tandrel {

class WebSettingsStore : public SettingsStore {
  public:
    // The localStorage key of a settings file.
    static std::string keyOf(const std::string& name) { return "tandrel/" + name; }
    bool keeps() const override;

  protected:
    std::optional<std::string> load(const std::string& name) override;
    void save(const std::string& name, const std::string& text) override;
};

}  // namespace tandrel
