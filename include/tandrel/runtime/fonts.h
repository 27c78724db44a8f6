#pragma once
// The fonts by asset number: the one table every canvas that draws real text reads
// (Cairo by family name through fontconfig; the web canvas with the page's web font of the
// same face). A font number past the last one draws with the last.

namespace tandrel {

struct FontFace {
    const char* family;
    bool bold;
    double size;  ///< pixels per em
};

inline constexpr FontFace kFonts[] = {
    {"DejaVu Sans", false, 14},  // 0: regular
    {"DejaVu Sans", true, 20},   // 1: bold and larger
    {"DejaVu Sans", true, 28},   // 2 and above: bold, largest
};
inline constexpr int kFontCount = static_cast<int>(sizeof kFonts / sizeof kFonts[0]);

}  // namespace tandrel
