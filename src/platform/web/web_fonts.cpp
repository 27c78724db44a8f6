/*
 * Measures text through the page and remembers the answers per font. The constructor hands every
 * font's style to the page first, because measuring names a font only by its number. A lookup then
 * clamps that number and crosses into the page only on a miss.
 */
#include "platform/web/web_fonts.h"

#include <algorithm>

#include "platform/web/web_bridge.h"

namespace tandrel {

namespace {
// Dropped whole when it grows past this, which only a stream of new texts does.
constexpr std::size_t kWidthCacheLimit = 4096;
}  // namespace

WebFonts::WebFonts() {
    for (int i = 0; i < kWebFontCount; ++i)
        tandrel_js_define_font(i, kFonts[i].bold ? 1 : 0, kFonts[i].size);
}

int WebFonts::index(int font) {
    return std::clamp(font, 0, kWebFontCount - 1);
}

double WebFonts::lineWidth(int font, std::string_view line) {
    if (line.empty()) return 0;
    auto& cache = widths_[index(font)];
    auto it = cache.find(line);
    if (it == cache.end()) {
        const double w =
            tandrel_js_measure(index(font), line.data(), static_cast<int>(line.size()));
        // Clearing comes before the insert, so the iterator read below stays valid.
        if (cache.size() >= kWidthCacheLimit) cache.clear();
        it = cache.emplace(std::string(line), w).first;
    }
    return it->second;
}

double WebFonts::lineHeight(int font) {
    double& h = lineHeights_[index(font)];
    // Zero marks a height not measured yet.
    if (h <= 0) h = tandrel_js_line_height(index(font));
    return h;
}

}  // namespace tandrel
