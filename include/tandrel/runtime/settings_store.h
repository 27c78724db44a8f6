#pragma once
/// @file
/// The settings store: INI settings files, wherever they are kept.

#include <cstddef>
#include <string>
#include <vector>

#include "tandrel/runtime/ini_document.h"

namespace tandrel {

/// The INI settings store: open a file, read numbers and texts with defaults, write, close.
/// Where the text lives (a file, localStorage, memory) is the subclass's business; the INI
/// rules are shared. Opening reads the text once and never waits for a writer. Closing after a
/// write reads the text again under the writers' lock, applies only the keys written since
/// open and replaces the text, so another writer's keys, comments and lines this store could
/// not parse all stay as they were. The replacement only goes ahead while the text is still the
/// one the merge read: a writer that saved meanwhile (one that gave up waiting for the lock, or
/// any writer when no lock can be had) makes the save read and merge again. A text too large to
/// be a settings file (or one that cannot be read) reads as empty, and the first save moves it
/// aside to the name plus ".damaged" rather than overwrite it.
///
/// FileSettingsStore keeps the files on disk; the INI dialect is described in docs/runtime.md.
class SettingsStore {
  public:
    /// The largest text read as a settings file, 8 MiB; a larger one reads as empty. Loading
    /// is linear, so the cap only keeps out what is plainly no settings file.
    static constexpr std::size_t kLargestText = 8u << 20;
    /// Added to the name of a text that could not be read when a save moves it aside.
    static constexpr const char* kDamagedSuffix = ".damaged";

    /// Decides, each time a save merges, whether a value already stored stays instead of the
    /// one written (a best score: the higher one stays), whoever stored it.
    using KeepStored = bool (*)(const std::string& stored, const std::string& written);

    virtual ~SettingsStore() = default;

    /// Opens the settings file of this name, reading its text once (a missing or unreadable
    /// one reads as empty) without waiting for a writer. A file already open is closed first,
    /// its writes saved.
    void open(const std::string& name);
    /// As open, holding the writers' lock until close, so that nothing read changes before the
    /// save: for a write that depends on what is stored (a best score, a list of scores).
    /// Writers that only set keys need no more than open.
    void openToUpdate(const std::string& name);
    /// The number stored at the key, or `fallback` when none is open, the key is missing or
    /// empty, or its value is no finite number.
    double readNumber(const std::string& section, const std::string& key, double fallback) const;
    /// The text stored at the key, or `fallback` when none is open or the key is missing.
    std::string readText(const std::string& section, const std::string& key,
                         const std::string& fallback) const;
    /// Writes a number as formatNumber gives it (as writeText).
    void writeNumber(const std::string& section, const std::string& key, double value);
    /// Writes a text at the key, saved by close; any value reads back as written. A section or
    /// key name the file cannot hold is not written (IniDocument::canHoldName), nor anything
    /// while no file is open. With keepStored, the save leaves a stored value that keepStored
    /// prefers, even one another writer saved after this open.
    void writeText(const std::string& section, const std::string& key, const std::string& value,
                   KeepStored keepStored = nullptr);
    /// Saves the keys written since open, if any, and lets go of the writers' lock.
    void close();
    /// Whether a file is open.
    bool isOpen() const { return open_; }
    /// False when what is written will not outlive this run (a browser that refuses storage).
    virtual bool keeps() const { return true; }

  protected:
    /// A stored text as a subclass finds it.
    struct Stored {
        /// None stored, a text, or one that is there but cannot be read.
        enum class State { missing, text, unreadable };
        State state = State::missing;  ///< whether there is a text
        std::string text;              ///< the text, when its state is text
    };
    /// How a replace went: done; failed (nothing changed, the save gives up); or the text had
    /// changed since the merge read it (nothing changed, the save merges again).
    enum class Replaced { done, failed, changedMeanwhile };
    /// The stored text of a settings file; must not block for long.
    virtual Stored load(const std::string& name) = 0;
    /// The lock every writer of the name holds around its load and replace; one at a time.
    /// Stores with a single writer need none.
    virtual void lockWriters(const std::string& name) { (void)name; }
    /// Lets go of the lock lockWriters took, if it took one.
    virtual void unlockWriters() {}
    /// Replaces the stored text at once, never leaving a half-written text behind, unless it is
    /// no longer `base` (the text the merge read): then changedMeanwhile, and nothing changes.
    virtual Replaced replace(const std::string& name, const std::string& text,
                             const Stored& base) = 0;
    /// Moves an unreadable text aside (the latest only); false when it stays where it is.
    virtual bool setAside(const std::string& name) = 0;

  private:
    struct Change {
        std::string section, key, value;
        KeepStored keepStored = nullptr;
    };
    /// A save merges again when another writer replaced the text first; past this many rounds
    /// (writers that never stop) it gives up, losing its own keys rather than another's.
    static constexpr int kMergeRounds = 16;
    Stored loadWithinCap(const std::string& name);
    void save();

    std::string name_;
    IniDocument doc_;
    std::vector<Change> changes_;
    bool open_ = false;
    bool locked_ = false;
};

/// Formats a number the way the store writes it: whole numbers without a fraction.
std::string formatNumber(double value);

}  // namespace tandrel
