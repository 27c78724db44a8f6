/*
 * Measures text without a font: 8 units per character of the longest line across and 16 units per
 * line down, whatever the first argument is.
 */
#include "tandrel/runtime/null_canvas.h"

#include <algorithm>

#include "tandrel/runtime/text_lines.h"
#include "tandrel/runtime/utf8.h"

namespace tandrel {

double NullCanvas::textWidth(int, std::string_view s) {
    std::size_t widest = 0;
    for (const auto& line : textLines(s)) widest = std::max(widest, utf8Length(line));
    return 8.0 * static_cast<double>(widest);
}

double NullCanvas::textHeight(int, std::string_view s) {
    return 16.0 * static_cast<double>(textLines(s).size());
}

}  // namespace tandrel
