// The kit's word wrap, row trimming and text measuring, with the recording canvas's fixed
// glyph sizes. Wrapping keeps every character of the text in its order; a row of several
// words fits the width; a trimmed text is a start of the text; sizes are finite and never
// negative.

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "tandrel/headless/recording_canvas.h"
#include "tandrel/kit/word_wrap.h"
#include "tandrel/runtime/text_lines.h"

using namespace tandrel;

namespace {

// The text without the characters that separate words and rows.
std::string wordCharacters(std::string_view s) {
    std::string out;
    for (char c : s)
        if (c != ' ' && c != '\r' && c != '\n' && c != '#') out += c;
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const int font = in.ConsumeIntegralInRange(-1, 3);
    const double width = in.ConsumeFloatingPointInRange(-50.0, 2000.0);
    const double xscale = in.ConsumeBool() ? 1 : in.ConsumeFloatingPointInRange(-4.0, 16.0);
    const std::string text = in.ConsumeRemainingBytesAsString();
    RecordingCanvas canvas;

    const double w = canvas.textWidth(font, text), h = canvas.textHeight(font, text);
    FUZZ_CHECK(std::isfinite(w) && w >= 0 && std::isfinite(h) && h >= 0);
    FUZZ_CHECK(h ==
               RecordingCanvas::glyphHeight(font) * static_cast<double>(textLines(text).size()));

    std::vector<std::string> rows;
    wordWrap(canvas, font, text, width, xscale, rows);
    std::string joined;
    for (const std::string& row : rows) {
        joined += row;
        // Measured as the wrap measures it: a row of several words was only ever extended
        // while it fitted.
        const bool severalWords = row.find(' ') + 1 < row.size();
        if (severalWords && xscale > 0 && row.find('\\') == std::string::npos)
            FUZZ_CHECK((canvas.textWidth(font, row) + RecordingCanvas::glyphWidth(font)) * xscale <
                       width - 3);
    }
    FUZZ_CHECK(wordCharacters(joined) == wordCharacters(text));

    const std::string trimmed = trimToWidth(canvas, font, text, width, xscale);
    FUZZ_CHECK(text.compare(0, trimmed.size(), trimmed) == 0);
    return 0;
}
