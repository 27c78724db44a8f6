#pragma once
// The game's fonts as the page's web fonts: their styles handed to the page once, and line
// widths and heights measured by the browser's text engine, cached so that a label measuring
// its words every frame does not cross into JavaScript. Both web canvases measure through it,
// so their texts are laid out alike.

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "tandrel/runtime/fonts.h"

namespace tandrel {

// The game's fonts (runtime/fonts.h); the page loads their faces as web fonts before the game
// starts.
inline constexpr int kWebFontCount = kFontCount;

class WebFonts {
  public:
    // Hands the fonts' styles to the page.
    WebFonts();

    // A font number past the table's ends is its nearest font.
    static int index(int font);
    // The advance width of one line (no line breaks), in room pixels.
    double lineWidth(int font, std::string_view line);
    double lineHeight(int font);

  private:
    // Looked up by a view, so a width found costs no copy of its line.
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };

    double lineHeights_[kWebFontCount] = {};
    std::unordered_map<std::string, double, Hash, std::equal_to<>> widths_[kWebFontCount];
};

}  // namespace tandrel
