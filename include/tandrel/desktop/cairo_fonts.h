#pragma once
// The game's fonts by asset number, for drawing and measuring with Cairo. Faces come from
// fontconfig by family name, so a family that is not installed falls back to Cairo's default
// face instead of failing. Metrics ignore hinting, so a text measures the same at every screen
// scale.

#include <cairo.h>

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tandrel {

/// One font to draw with: a fontconfig family at a weight and a size.
struct FontChoice {
    std::string family;  ///< a fontconfig family name, such as "DejaVu Sans"
    bool bold = false;   ///< bold weight; normal otherwise
    double size = 14;    ///< pixels per em
};

/// `s` with what Cairo refuses replaced by U+FFFD. Cairo puts a context or font into a lasting
/// error state on malformed UTF-8 and on the Unicode noncharacters, so every text is passed
/// through this first: invalid bytes become U+FFFD as tandrel/runtime/utf8.h reads them, and so
/// do NUL and each noncharacter (U+FDD0 to U+FDEF, and the last two code points of every plane).
std::string validUtf8(std::string_view s);

/// The runtime's font table (tandrel/runtime/fonts.h), font 0 first.
std::vector<FontChoice> defaultFonts();

/// Owns one Cairo face and one measuring font per choice.
class CairoFonts {
  public:
    /// Font n is choice n; no choices means defaultFonts(). A font number outside them is
    /// clamped to the nearest.
    explicit CairoFonts(std::vector<FontChoice> choices);
    ~CairoFonts();
    CairoFonts(const CairoFonts&) = delete;
    CairoFonts& operator=(const CairoFonts&) = delete;

    /// Selects font n (clamped to the known fonts) on a context for drawing. Text drawn rotated
    /// or scaled is not hinted: every new angle makes new glyphs, and hinting them would cost
    /// more than drawing them, for no gain at an angle.
    void select(cairo_t* cr, int font, bool transformed) const;
    /// Advance width of one line, at scale 1.
    double lineWidth(int font, std::string_view line);
    /// The font's line height in pixels (1.2 em when the font gives none).
    double lineHeight(int font) const { return at(font).height; }
    /// The font's size in pixels per em.
    double emSize(int font) const { return at(font).matrix.xx; }
    /// The font's height above the baseline, in pixels.
    double ascent(int font) const { return at(font).ascent; }

  private:
    struct Font {
        cairo_font_face_t* face = nullptr;
        cairo_scaled_font_t* measure = nullptr;
        cairo_matrix_t matrix{};
        double ascent = 0, height = 0;
        std::unordered_map<std::string, double> widths;  ///< measured lines
    };
    /// (Re)makes a font's measuring font: one left in an error state would measure 0 for good.
    void makeMeasure(Font& f);
    const Font& at(int font) const;
    Font& at(int font);

    cairo_font_options_t* options_;
    cairo_font_options_t* unhinted_;
    std::vector<Font> fonts_;
};

}  // namespace tandrel
