#pragma once
// The INI settings store: open a file, read numbers and texts with defaults, write, close.
// Where the text lives (a file, localStorage, memory) is the subclass's business; the INI
// rules are shared. A damaged file reads as empty and is left untouched until something is
// written, so a bad file is never made worse by merely loading it.

#include <optional>
#include <string>

#include "runtime/ini_document.h"

namespace tandrel {

class SettingsStore {
  public:
    virtual ~SettingsStore() = default;

    void open(const std::string& name);
    double readNumber(const std::string& section, const std::string& key, double fallback) const;
    std::string readText(const std::string& section, const std::string& key,
                         const std::string& fallback) const;
    void writeNumber(const std::string& section, const std::string& key, double value);
    void writeText(const std::string& section, const std::string& key, const std::string& value);
    // Saves the text if anything was written since open.
    void close();
    bool isOpen() const { return open_; }
    // False when what is written will not outlive this run (a browser that refuses storage).
    virtual bool keeps() const { return true; }

  protected:
    // The stored text of a settings file, or nothing when it does not exist or cannot be read.
    virtual std::optional<std::string> load(const std::string& name) = 0;
    // Replaces the stored text; must never leave a half-written file behind.
    virtual void save(const std::string& name, const std::string& text) = 0;

  private:
    std::string name_;
    IniDocument doc_;
    bool open_ = false;
    bool dirty_ = false;
};

// Formats a number the way the store writes it: whole numbers without a fraction.
std::string formatNumber(double value);

}  // namespace tandrel
