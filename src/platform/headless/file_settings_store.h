#pragma once
// Settings files in one folder on disk. A save writes a temporary file in the same folder,
// flushes it to the disk and renames it over the old file, so an interrupted save leaves the
// old file whole (and at worst a stale temporary file, which the next save replaces). One
// process writes a folder's files at a time.

#include <filesystem>

#include "runtime/settings_store.h"

namespace tandrel {

class FileSettingsStore : public SettingsStore {
  public:
    // The folder is made on the first save if it does not exist.
    explicit FileSettingsStore(std::filesystem::path folder);

    const std::filesystem::path& folder() const { return folder_; }
    // Where a settings file of this name lives; empty for a name that is not a plain file name
    // (a path, "." or ".."), which is never read or written.
    std::filesystem::path pathOf(const std::string& name) const;
    // The temporary file a save of this name writes first.
    std::filesystem::path temporaryPathOf(const std::string& name) const;

  protected:
    std::optional<std::string> load(const std::string& name) override;
    void save(const std::string& name, const std::string& text) override;

  private:
    std::filesystem::path folder_;
};

}  // namespace tandrel
