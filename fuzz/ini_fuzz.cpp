// The INI reader: any text parses; serialising an unchanged document gives the text back
// byte for byte; a value set under names the format can hold reads back as set, and the
// lines around it stay. The input is split at its first two NULs into section, key and
// value to set, the rest being the text.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "tandrel/runtime/ini_document.h"

namespace {

std::string_view cut(std::string_view& s) {
    const std::size_t at = s.find('\0');
    const std::string_view head = s.substr(0, at);
    s.remove_prefix(at == std::string_view::npos ? s.size() : at + 1);
    return head;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using tandrel::IniDocument;
    std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string_view whole = input;
    IniDocument doc = IniDocument::parse(whole);
    if (doc.serialize() != whole) std::abort();

    const std::string_view section = cut(input), key = cut(input), value = input;
    const std::string_view text = input.data() == whole.data() ? whole : input;
    IniDocument edited = IniDocument::parse(text);
    const std::size_t skipped = edited.skippedLines();
    const std::size_t keys = edited.size();
    const bool held = edited.set(section, key, value);
    if (held != (IniDocument::canHoldName(section) && IniDocument::canHoldName(key))) std::abort();
    const IniDocument again = IniDocument::parse(edited.serialize());
    if (again.skippedLines() != skipped) std::abort();
    if (!held) return 0;
    const std::string* back = again.find(section, key);
    if (!back || *back != value) std::abort();
    if (again.size() < keys || again.size() > keys + 1) std::abort();
    return 0;
}
