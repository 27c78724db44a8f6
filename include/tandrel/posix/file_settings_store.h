#pragma once
/// @file
/// Settings files in a folder on disk.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>

#include "tandrel/runtime/settings_store.h"

namespace tandrel {

/// Settings files in one folder on disk, safe with several game processes on the folder.
/// Loading reads the file as it is, without a lock: a save never changes a file in place, so a
/// reader sees either the old or the new file whole. A save holds an advisory lock (flock on
/// the name plus ".lock") across its read, merge and write, writes a temporary file of a unique
/// name created exclusively in the same folder, flushes it to the disk, checks that the file is
/// still the one it merged (else it merges again) and renames it over the file. A save that
/// cannot have the lock (a writer stopped while holding it, a lock file that is a link) goes
/// ahead without it, and that check keeps it from dropping what another writer saved. Nothing
/// is ever written through a link planted in the folder: the temporary file and the lock file
/// are never opened through one, and a settings file that is itself a link is read through it,
/// then replaced by the rename (the link goes, its target is left alone).
class FileSettingsStore : public SettingsStore {
  public:
    /// The folder is made on the first save if it does not exist.
    explicit FileSettingsStore(std::filesystem::path folder);
    /// Lets go of the writers' lock if it holds it; a file still open is not saved.
    ~FileSettingsStore() override;
    FileSettingsStore(const FileSettingsStore&) = delete;
    FileSettingsStore& operator=(const FileSettingsStore&) = delete;

    /// The folder the files live in.
    const std::filesystem::path& folder() const { return folder_; }
    /// Where a settings file of this name lives; empty for a name that is not a plain file name
    /// (a path, "." or ".."), which is never read or written.
    std::filesystem::path pathOf(const std::string& name) const;

    /// Told, in one line, of every save that goes ahead without the writers' lock, and why.
    /// The game itself says nothing; a command-line front end passes firstLineTo.
    std::function<void(const std::string& line)> onNoLock;
    /// A reporter for onNoLock that writes the first line it is given, after "tandrel: ", and
    /// drops the rest: one line per run, however many stores share it.
    static std::function<void(const std::string&)> firstLineTo(std::ostream& err);
    /// For tests: runs inside every save just before the file is replaced (by the link that
    /// makes a new one or the exchange), so that a test can stop or interleave a writer there.
    std::function<void()> beforeReplacing;

  protected:
    Stored load(const std::string& name) override;
    void lockWriters(const std::string& name) override;
    void unlockWriters() override;
    Replaced replace(const std::string& name, const std::string& text, const Stored& base) override;
    /// Swaps the written temporary file with the target in one step where the file system can
    /// (renameat2 with RENAME_EXCHANGE), then checks the file handed back: not `base`, it is
    /// put back (changedMeanwhile). failed where there is no exchange, or no target yet.
    Replaced exchange(const std::string& temp, const std::filesystem::path& target,
                      const Stored& base);
    bool setAside(const std::string& name) override;

  private:
    struct FileId {
        std::uint64_t device = 0, inode = 0;
        bool operator==(const FileId&) const = default;
    };
    /// The text at p, and which file it came from.
    static Stored read(const std::filesystem::path& p, FileId& id);
    void sayNoLock(const std::string& why) const;

    std::filesystem::path folder_;
    int lockFd_ = -1;
    bool holdingLock_ = false;
};

}  // namespace tandrel
