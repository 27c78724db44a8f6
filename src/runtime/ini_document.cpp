/*
 * Reads INI text into a list of lines and an index of entries, and writes it back with as little
 * changed as possible. Parsing keeps each line's text and line ending as they came; readLine then
 * passes headers and entries to their readers, and the current section travels by reference from
 * line to line. Setting a value alters the entry alone, and serialize splices changed values into
 * their old lines and puts new entries below the last line of their section. Text with no changes
 * is written back byte for byte.
 */
#include "tandrel/runtime/ini_document.h"

#include "tandrel/runtime/utf8.h"

namespace tandrel {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kHex = "0123456789abcdef";

bool blank(char ch) {
    return ch == ' ' || ch == '\t';
}

bool control(char32_t ch) {
    return ch < 0x20 || ch == 0x7f;
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

// Only ASCII letters are folded, so names that differ in the case of other letters stay distinct.
std::string fold(std::string_view s) {
    std::string out(s);
    for (char& ch : out)
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    return out;
}

// The newline keeps the pair unambiguous: parsed names come from single lines and canHoldName
// refuses control characters, so "a" with "bc" can't meet "ab" with "c".
std::string entryKey(std::string_view section, std::string_view key) {
    return fold(section) + '\n' + fold(key);
}

// Where an inline comment starts: the first ";" after a blank.
std::size_t inlineComment(std::string_view s) {
    for (std::size_t at = s.find(';'); at != std::string_view::npos; at = s.find(';', at + 1))
        if (at > 0 && blank(s[at - 1])) return at;
    return std::string_view::npos;
}

// Decides whether valueText may leave out the quotes. Bare, outer blanks would be trimmed, a
// leading quote could be taken for an opening one, and " ;" would start a comment. Backslashes
// need no quotes, since unescape runs on double-quoted values only.
bool readsBackBare(std::string_view v) {
    if (v.empty()) return true;
    if (blank(v.front()) || blank(v.back()) || v.front() == '"' || v.front() == '\'') return false;
    if (inlineComment(v) != std::string_view::npos) return false;
    for (std::size_t at = 0; at < v.size();) {
        const Utf8Char c = utf8DecodeNext(v, at);
        if (!c.valid() || control(c.codepoint)) return false;
    }
    return true;
}

int hexValue(char ch) {
    const std::size_t at = kHex.find(ch >= 'A' && ch <= 'F' ? static_cast<char>(ch + 32) : ch);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// The escapes valueText writes: \\, \" and \xHH; any other backslash is a plain character.
std::string unescape(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t at = 0; at < s.size(); ++at) {
        if (s[at] == '\\' && at + 1 < s.size()) {
            const char next = s[at + 1];
            if (next == '\\' || next == '"') {
                out += next;
                ++at;
                continue;
            }
            // Exactly two digits are taken, so "\x0ab" gives a newline and then "b". With fewer,
            // as in "\x4", the backslash stays a plain character.
            if (next == 'x' && at + 3 < s.size() && hexValue(s[at + 2]) >= 0 &&
                hexValue(s[at + 3]) >= 0) {
                out += static_cast<char>(hexValue(s[at + 2]) * 16 + hexValue(s[at + 3]));
                at += 3;
                continue;
            }
        }
        out += s[at];
    }
    return out;
}

// The closing quote of a value opening at `at`, or npos.
std::size_t closingQuote(std::string_view s, std::size_t at) {
    const char quote = s[at];
    for (std::size_t i = at + 1; i < s.size(); ++i) {
        // Inside double quotes a backslash hides the next character, so "a\"b" closes at the last
        // quote. Single quotes know no escapes.
        if (quote == '"' && s[i] == '\\')
            ++i;
        else if (s[i] == quote)
            return i;
    }
    return std::string_view::npos;
}

}  // namespace

// A leading "[" would turn the line into a header, ";" or "#" into a comment, and "=" would end a
// key early. One rule serves sections and keys. The empty name is refused, so set can't reach
// entries above the first header.
bool IniDocument::canHoldName(std::string_view name) {
    if (name.empty() || blank(name.front()) || blank(name.back())) return false;
    if (std::string_view("[;#\"'").find(name.front()) != std::string_view::npos) return false;
    if (name.find_first_of("=]") != std::string_view::npos) return false;
    for (unsigned char ch : name)
        if (control(ch)) return false;
    return inlineComment(name) == std::string_view::npos;
}

std::string IniDocument::valueText(std::string_view value) {
    if (readsBackBare(value)) return std::string(value);
    std::string out = "\"";
    for (std::size_t at = 0; at < value.size();) {
        const std::size_t from = at;
        const Utf8Char c = utf8DecodeNext(value, at);
        // Control characters and broken UTF-8 go out byte by byte as \xHH: a tab becomes \x09. A
        // line break must not go out raw, or it would split the entry into two lines.
        if (!c.valid() || control(c.codepoint)) {
            for (std::size_t i = from; i < at; ++i) {
                const auto ch = static_cast<unsigned char>(value[i]);
                out += "\\x";
                out += kHex[ch >> 4];
                out += kHex[ch & 15];
            }
            continue;
        }
        if (c.codepoint == '\\' || c.codepoint == '"') out += '\\';
        out.append(value.substr(from, at - from));
    }
    return out + '"';
}

IniDocument IniDocument::parse(std::string_view text) {
    IniDocument doc;
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        doc.byteOrderMark_ = true;
        text.remove_prefix(kByteOrderMark.size());
    }
    bool newlineSeen = false;
    // The nameless section takes entries that stand above the first header.
    std::size_t section = doc.sectionOf("");
    while (!text.empty()) {
        const std::size_t stop = text.find_first_of("\r\n");
        std::string_view end;
        if (stop != std::string_view::npos)
            end = text.substr(stop, text.substr(stop, 2) == "\r\n" ? 2 : 1);
        if (!newlineSeen && !end.empty()) {
            doc.newline_ = std::string(end);
            newlineSeen = true;
        }
        doc.readLine(text.substr(0, stop), end, section);
        text.remove_prefix(stop == std::string_view::npos ? text.size() : stop + end.size());
    }
    return doc;
}

void IniDocument::readLine(std::string_view text, std::string_view end, std::size_t& section) {
    const std::size_t index = lines_.size();
    // Stored before any check, so that a line counted in skipped_ is still written back. The
    // readers also take their text from here.
    lines_.push_back(Line{std::string(text), std::string(end), kNone});
    const std::string_view line = trim(text);
    if (line.empty() || line.front() == ';' || line.front() == '#') return;
    for (unsigned char ch : text)
        if (control(ch) && ch != '\t') {
            ++skipped_;
            return;
        }
    const bool parsed =
        line.front() == '[' ? readHeader(index, section) : readEntry(index, section);
    if (!parsed) ++skipped_;
}

bool IniDocument::readHeader(std::size_t index, std::size_t& section) {
    const std::string_view text = lines_[index].text;
    // Whatever follows the last "]" is ignored, as common readers do.
    const std::string_view header = text.substr(0, inlineComment(text));
    const std::size_t open = header.find('['), close = header.rfind(']');
    if (close == std::string_view::npos || close < open) return false;
    const std::string_view name = trim(header.substr(open + 1, close - open - 1));
    if (name.empty()) return false;
    section = sectionOf(name);
    // A section that is opened twice is one section, and its later place takes the new entries.
    sections_[section].lastLine = index;
    return true;
}

// Records where the value sits in the line (valueBegin to valueEnd) as well as what it says, so
// serialize can replace it and keep the rest. In "Size = 4 ; px" the value is "4", from 7 up to 8.
bool IniDocument::readEntry(std::size_t index, std::size_t section) {
    const std::string_view text = lines_[index].text;
    const std::size_t comment = inlineComment(text), eq = text.find('=');
    if (eq == std::string_view::npos || (comment != std::string_view::npos && comment < eq))
        return false;
    const std::string_view key = trim(text.substr(0, eq));
    if (key.empty()) return false;
    Entry e;
    e.line = index;
    e.valueBegin = eq + 1;
    while (e.valueBegin < text.size() && blank(text[e.valueBegin])) ++e.valueBegin;
    std::size_t close = std::string_view::npos;
    if (e.valueBegin < text.size() && (text[e.valueBegin] == '"' || text[e.valueBegin] == '\''))
        close = closingQuote(text, e.valueBegin);
    if (close != std::string_view::npos) {
        const std::string_view rest = trim(text.substr(close + 1));
        // Text after the closing quote means the quotes are part of a bare value: k = "a" b reads
        // as "a" b, quotes included.
        if (!rest.empty() && rest.front() != ';') close = std::string_view::npos;
    }
    if (close != std::string_view::npos) {
        const std::string_view inner = text.substr(e.valueBegin + 1, close - e.valueBegin - 1);
        e.value = text[e.valueBegin] == '"' ? unescape(inner) : std::string(inner);
        e.valueEnd = close + 1;
    } else {
        const std::size_t stop = comment == std::string_view::npos ? text.size() : comment;
        e.value = std::string(trim(text.substr(e.valueBegin, stop - e.valueBegin)));
        e.valueEnd = e.valueBegin + e.value.size();
    }
    // A key given twice: the last line wins, and is the one a save rewrites.
    const auto [it, added] =
        entryIndex_.try_emplace(entryKey(sections_[section].name, key), entries_.size());
    if (added) {
        entries_.push_back(std::move(e));
    } else {
        // The earlier line loses its entry, so serialize copies it as it is, even after a set.
        lines_[entries_[it->second].line].entry = kNone;
        entries_[it->second] = std::move(e);
    }
    lines_[index].entry = it->second;
    sections_[section].lastLine = index;
    return true;
}

std::size_t IniDocument::sectionOf(std::string_view name) {
    const auto [it, added] = sectionIndex_.try_emplace(fold(name), sections_.size());
    if (added) sections_.push_back(Section{std::string(name), kNone, {}});
    return it->second;
}

const std::string* IniDocument::find(std::string_view section, std::string_view key) const {
    const auto it = entryIndex_.find(entryKey(section, key));
    return it == entryIndex_.end() ? nullptr : &entries_[it->second].value;
}

// Returns false, changing nothing, for a name canHoldName refuses. An existing entry is changed in
// place, whatever ASCII case its name is given in.
bool IniDocument::set(std::string_view section, std::string_view key, std::string_view value) {
    if (!canHoldName(section) || !canHoldName(key)) return false;
    const std::string folded = entryKey(section, key);
    if (const auto it = entryIndex_.find(folded); it != entryIndex_.end()) {
        Entry& e = entries_[it->second];
        e.value = std::string(value);
        e.changed = true;
        return true;
    }
    Entry e;
    e.key = std::string(key);
    e.value = std::string(value);
    e.changed = true;
    // The index and the section's list take the number the entry is about to get, so both must run
    // before the push_back.
    entryIndex_.emplace(folded, entries_.size());
    sections_[sectionOf(section)].added.push_back(entries_.size());
    entries_.push_back(std::move(e));
    return true;
}

std::string IniDocument::serialize() const {
    std::size_t size = 0;
    for (const Line& l : lines_) size += l.text.size() + l.end.size();
    std::string out;
    out.reserve(size + size / 8 + 64);
    if (byteOrderMark_) out += kByteOrderMark;
    const auto endLine = [&] {
        if (!out.empty() && out.back() != '\n' && out.back() != '\r') out += newline_;
    };
    const auto addEntries = [&](const Section& s) {
        for (std::size_t e : s.added)
            out += entries_[e].key + '=' + valueText(entries_[e].value) + newline_;
    };
    std::vector<std::vector<std::size_t>> after(lines_.size());
    for (std::size_t s = 0; s < sections_.size(); ++s)
        if (!sections_[s].added.empty() && sections_[s].lastLine != kNone)
            after[sections_[s].lastLine].push_back(s);
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const Line& l = lines_[i];
        const Entry* e = l.entry == kNone ? nullptr : &entries_[l.entry];
        if (e && e->changed) {
            // The offsets fit because l.text is never edited after parsing. Setting 10 in "Size =
            // 4 ; px" gives "Size = 10 ; px".
            const std::string_view rest = std::string_view(l.text).substr(e->valueEnd);
            out.append(l.text, 0, e->valueBegin);
            out += valueText(e->value);
            // The old value may have been quoted with ";" right after it, as in k="a";note. A bare
            // value needs a blank there, or ";note" would be read as part of it.
            if (!rest.empty() && rest.front() == ';') out += ' ';
            out += rest;
        } else
            out += l.text;
        out += l.end;
        if (!after[i].empty()) {
            endLine();
            for (std::size_t s : after[i]) addEntries(sections_[s]);
        }
    }
    for (const Section& s : sections_) {
        // Sections without a line in the text are added at the end, in the order they were first
        // set.
        if (s.added.empty() || s.lastLine != kNone) continue;
        endLine();
        const std::string_view text = out;
        const bool blankBefore = text.size() == (byteOrderMark_ ? kByteOrderMark.size() : 0) ||
                                 text.ends_with("\n\n") || text.ends_with("\r\n\r\n") ||
                                 text.ends_with("\r\r");
        if (!blankBefore) out += newline_;
        out += '[' + s.name + ']' + newline_;
        addEntries(s);
    }
    return out;
}

}  // namespace tandrel
