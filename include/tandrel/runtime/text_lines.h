#pragma once
/// @file
/// The drawing platform's text rule, by which every canvas splits text. A lone `#` (and a line
/// feed) starts a new line, and a backslash followed by `#` shows a plain `#`.

#include <string>
#include <string_view>
#include <vector>

namespace tandrel {

/// The lines of s by the text rule, carriage returns dropped; at least one (empty) line.
std::vector<std::string> textLines(std::string_view s);
/// Every `#` as `\#`, so that the text rule shows it as a sign.
std::string escapeHashes(std::string_view s);
/// Every `\#` as the `#` it shows; a lone `#` is left as it is. A text-input dialog's one-line
/// field takes its default this way, as the rule would show it.
std::string unescapeHashes(std::string_view s);

}  // namespace tandrel
