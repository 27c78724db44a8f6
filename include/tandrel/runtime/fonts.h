#pragma once
/// @file
/// The fonts by asset number. This is the one table every canvas that draws real text reads
/// (Cairo by family name through fontconfig; the web canvas with the page's web font of the
/// same face). A font number past the last one draws with the last.

namespace tandrel {

/// One font of the table.
struct FontFace {
    const char* family;  ///< family name, as fontconfig and the page's CSS know it
    bool bold;           ///< bold weight, else regular
    double size;         ///< pixels per em
};

/// The fonts by number.
inline constexpr FontFace kFonts[] = {
    {"DejaVu Sans", false, 14},  // 0: regular
    {"DejaVu Sans", true, 20},   // 1: bold and larger
    {"DejaVu Sans", true, 28},   // 2 and above: bold, largest
};
/// The number of fonts in kFonts.
inline constexpr int kFontCount = static_cast<int>(sizeof kFonts / sizeof kFonts[0]);

}  // namespace tandrel
