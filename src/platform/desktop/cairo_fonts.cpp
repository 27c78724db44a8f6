#include "tandrel/desktop/cairo_fonts.h"

#include <algorithm>

#include "tandrel/runtime/fonts.h"
#include "tandrel/runtime/utf8.h"

// Fontconfig keeps what it loaded until the process ends, on purpose; the sanitizer build's
// leak checker is told so, quietly. These are the one definition of each hook in the program.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

namespace tandrel {

namespace {
// A label re-measures its words every frame; the cache keeps that from shaping them again.
// It is dropped whole when it grows past this, which only a stream of new texts does.
constexpr std::size_t kWidthCacheLimit = 4096;

bool refusedByCairo(Utf8Char c) {
    if (!c.valid() || c.codepoint == 0) return true;  // NUL would end the text early
    return (c.codepoint >= 0xfdd0 && c.codepoint <= 0xfdef) || (c.codepoint & 0xfffe) == 0xfffe;
}

}  // namespace

std::string validUtf8(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t at = i;
        if (refusedByCairo(utf8DecodeNext(s, i)))
            out += kUtf8Replacement;
        else
            out.append(s.substr(at, i - at));
    }
    return out;
}

std::vector<FontChoice> defaultFonts() {
    std::vector<FontChoice> fonts;
    for (const FontFace& f : kFonts) fonts.push_back({f.family, f.bold, f.size});
    return fonts;
}

CairoFonts::CairoFonts(std::vector<FontChoice> choices)
    : options_(cairo_font_options_create()), unhinted_(nullptr) {
    if (choices.empty()) choices = defaultFonts();
    // Metrics are never hinted, so measuring matches drawing at every scale.
    cairo_font_options_set_hint_metrics(options_, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options_, CAIRO_ANTIALIAS_GRAY);
    unhinted_ = cairo_font_options_copy(options_);
    cairo_font_options_set_hint_style(unhinted_, CAIRO_HINT_STYLE_NONE);
    for (const FontChoice& choice : choices) {
        Font f;
        f.face = cairo_toy_font_face_create(
            choice.family.c_str(), CAIRO_FONT_SLANT_NORMAL,
            choice.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
        cairo_matrix_init_scale(&f.matrix, choice.size, choice.size);
        makeMeasure(f);
        cairo_font_extents_t e;
        cairo_scaled_font_extents(f.measure, &e);
        f.ascent = e.ascent;
        f.height = e.height > 0 ? e.height : choice.size * 1.2;
        fonts_.push_back(std::move(f));
    }
}

CairoFonts::~CairoFonts() {
    for (Font& f : fonts_) {
        cairo_scaled_font_destroy(f.measure);
        cairo_font_face_destroy(f.face);
    }
    cairo_font_options_destroy(unhinted_);
    cairo_font_options_destroy(options_);
}

void CairoFonts::makeMeasure(Font& f) {
    if (f.measure) cairo_scaled_font_destroy(f.measure);
    cairo_matrix_t identity;
    cairo_matrix_init_identity(&identity);
    f.measure = cairo_scaled_font_create(f.face, &f.matrix, &identity, options_);
    f.widths.clear();
}

const CairoFonts::Font& CairoFonts::at(int font) const {
    const int last = static_cast<int>(fonts_.size()) - 1;
    return fonts_[static_cast<std::size_t>(std::clamp(font, 0, last))];
}

CairoFonts::Font& CairoFonts::at(int font) {
    return const_cast<Font&>(static_cast<const CairoFonts&>(*this).at(font));
}

void CairoFonts::select(cairo_t* cr, int font, bool transformed) const {
    const Font& f = at(font);
    cairo_set_font_face(cr, f.face);
    cairo_set_font_matrix(cr, &f.matrix);
    cairo_set_font_options(cr, transformed ? unhinted_ : options_);
}

double CairoFonts::lineWidth(int font, std::string_view line) {
    if (line.empty()) return 0;
    Font& f = at(font);
    std::string key = validUtf8(line);
    if (auto it = f.widths.find(key); it != f.widths.end()) return it->second;
    if (cairo_scaled_font_status(f.measure) != CAIRO_STATUS_SUCCESS) makeMeasure(f);
    cairo_text_extents_t e;
    cairo_scaled_font_text_extents(f.measure, key.c_str(), &e);
    if (f.widths.size() >= kWidthCacheLimit) f.widths.clear();
    f.widths.emplace(std::move(key), e.x_advance);
    return e.x_advance;
}

}  // namespace tandrel
