#pragma once
// Settings files in one folder on disk, safe with several game processes on the folder.
// Loading reads the file as it is, without a lock: a save never changes a file in place, so a
// reader sees either the old or the new file whole. A save holds an advisory lock (flock on
// the name plus ".lock") across its read, merge and write, writes a temporary file of a unique
// name created exclusively in the same folder, flushes it to the disk and renames it over the
// file. Nothing is ever written through a link planted in the folder: the temporary file and
// the lock file are never opened through one, and a settings file that is itself a link is
// read through it, then replaced by the rename (the link goes, its target is left alone).

#include <filesystem>

#include "runtime/settings_store.h"

namespace tandrel {

class FileSettingsStore : public SettingsStore {
  public:
    // The folder is made on the first save if it does not exist.
    explicit FileSettingsStore(std::filesystem::path folder);
    ~FileSettingsStore() override;
    FileSettingsStore(const FileSettingsStore&) = delete;
    FileSettingsStore& operator=(const FileSettingsStore&) = delete;

    const std::filesystem::path& folder() const { return folder_; }
    // Where a settings file of this name lives; empty for a name that is not a plain file name
    // (a path, "." or ".."), which is never read or written.
    std::filesystem::path pathOf(const std::string& name) const;

  protected:
    Stored load(const std::string& name) override;
    void lockWriters(const std::string& name) override;
    void unlockWriters() override;
    void replace(const std::string& name, const std::string& text) override;
    bool setAside(const std::string& name) override;

  private:
    std::filesystem::path folder_;
    int lockFd_ = -1;
};

}  // namespace tandrel
