#include "runtime/ini_document.h"

namespace tandrel {

namespace {
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

bool printable(std::string_view s) {
    for (unsigned char ch : s)
        if ((ch < 0x20 && ch != '\t' && ch != '\r') || ch == 0x7f) return false;
    return true;
}

// Quotes only a value whose edges are blank, which reading would otherwise trim away; plain
// values stay unquoted so that every INI reader sees the same text.
std::string quotedIfNeeded(const std::string& v) {
    const auto blank = [](char ch) { return ch == ' ' || ch == '\t'; };
    if (!v.empty() && (blank(v.front()) || blank(v.back()))) return '"' + v + '"';
    return v;
}
}  // namespace

std::optional<IniDocument> IniDocument::parse(std::string_view text) {
    IniDocument doc;
    std::string current;
    // Editors on some systems start a UTF-8 file with a byte-order mark.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view raw = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (!printable(raw)) return std::nullopt;
        std::string_view line = trim(raw);
        if (line.empty() || line.front() == ';' || line.front() == '#') continue;
        if (line.front() == '[') {
            if (line.back() != ']') return std::nullopt;
            current = std::string(trim(line.substr(1, line.size() - 2)));
            continue;
        }
        std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) return std::nullopt;
        std::string_view value = trim(line.substr(eq + 1));
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        doc.set(current, trim(line.substr(0, eq)), value);
    }
    return doc;
}

const std::string* IniDocument::find(std::string_view section, std::string_view key) const {
    for (const auto& s : sections_) {
        if (s.name != section) continue;
        for (const auto& [k, v] : s.entries)
            if (k == key) return &v;
    }
    return nullptr;
}

void IniDocument::set(std::string_view section, std::string_view key, std::string_view value) {
    Section* target = nullptr;
    for (auto& s : sections_)
        if (s.name == section) target = &s;
    if (!target) target = &sections_.emplace_back(Section{std::string(section), {}});
    for (auto& [k, v] : target->entries) {
        if (k == key) {
            v = value;
            return;
        }
    }
    target->entries.emplace_back(std::string(key), std::string(value));
}

std::string IniDocument::serialize() const {
    std::string out;
    for (const auto& s : sections_) {
        if (!out.empty()) out += '\n';
        out += '[' + s.name + "]\n";
        for (const auto& [k, v] : s.entries) out += k + '=' + quotedIfNeeded(v) + '\n';
    }
    return out;
}

}  // namespace tandrel
