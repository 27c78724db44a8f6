#pragma once
/// @file
/// INI text, read and kept line by line.

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tandrel {

/// INI text, read and kept line by line. A line is a section header, a key = value line, a
/// comment, a blank line, or a line that is none of these, which is skipped and kept. Names of
/// sections and keys match whatever their case. Setting a key rewrites only the value of its
/// line (or adds a line to its section), so serialising gives back every other line as it was.
/// The dialect is described in docs/runtime.md.
class IniDocument {
  public:
    /// Reads a text; never fails: a line that does not parse is skipped (and kept).
    static IniDocument parse(std::string_view text);

    /// The value of a key in a section (either in any ASCII case), or null; valid until the
    /// next set.
    const std::string* find(std::string_view section, std::string_view key) const;
    /// Sets a key's value, adding the key (and its section) if new. Returns false, and changes
    /// nothing, for a section or key name the format cannot hold (see canHoldName); any value
    /// can be held.
    bool set(std::string_view section, std::string_view key, std::string_view value);
    /// The text: every line as it was read but the values set, new keys after the last entry
    /// of their section, new sections at the end.
    std::string serialize() const;

    /// The number of distinct keys.
    std::size_t size() const { return entryIndex_.size(); }
    /// Lines that were neither a header, an entry, a comment nor blank.
    std::size_t skippedLines() const { return skipped_; }

    /// Whether a name reads back as itself: not empty, no control character, no blank at either
    /// end, no "=", "]" or a ";" after a blank, and not starting with "[", ";", "#" or a quote.
    static bool canHoldName(std::string_view name);
    /// The text written for a value: the value itself when it reads back unchanged, otherwise
    /// double-quoted with backslash escapes.
    static std::string valueText(std::string_view value);

  private:
    struct Line {
        std::string text;  ///< without its line end
        std::string end;   ///< "\n", "\r\n", "\r" or "" (the last line of a text without one)
        std::size_t entry = kNone;
    };
    struct Entry {
        std::string key;  ///< as spelled by set, for an entry it added
        std::string value;
        std::size_t line = kNone;  ///< kNone: added by set, written after its section's lines
        std::size_t valueBegin = 0, valueEnd = 0;  ///< the value's text in its line
        bool changed = false;
    };
    struct Section {
        std::string name;              ///< as first spelled
        std::size_t lastLine = kNone;  ///< its header or its last entry line
        std::vector<std::size_t> added;
    };
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    void readLine(std::string_view text, std::string_view end, std::size_t& section);
    bool readHeader(std::size_t line, std::size_t& section);
    bool readEntry(std::size_t line, std::size_t section);
    std::size_t sectionOf(std::string_view name);

    std::vector<Line> lines_;
    std::vector<Entry> entries_;
    std::vector<Section> sections_;
    std::unordered_map<std::string, std::size_t> sectionIndex_;  ///< folded name -> section
    std::unordered_map<std::string, std::size_t> entryIndex_;    ///< folded section\nkey -> entry
    std::string newline_ = "\n";                                 ///< the text's first line end
    bool byteOrderMark_ = false;
    std::size_t skipped_ = 0;
};

}  // namespace tandrel
