#pragma once
// INI text: sections of key = value lines. Parsing is forgiving of blank lines, comments and
// CRLF; anything else (binary data, lines without "=" outside comments) marks the text damaged.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tandrel {

class IniDocument {
  public:
    // Parses text; returns nothing when the text is damaged.
    static std::optional<IniDocument> parse(std::string_view text);

    const std::string* find(std::string_view section, std::string_view key) const;
    void set(std::string_view section, std::string_view key, std::string_view value);
    std::string serialize() const;

  private:
    struct Section {
        std::string name;
        std::vector<std::pair<std::string, std::string>> entries;
    };
    std::vector<Section> sections_;
};

}  // namespace tandrel
