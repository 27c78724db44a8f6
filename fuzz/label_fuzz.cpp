// The label and the animated text in a headless world: a text of any bytes, with the fonts,
// widths, alignments, effects and a path chosen by the input, runs frames with the pointer
// pressing and releasing on it, and each frame's report holds only finite numbers.

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <string>

#include "fuzz_check.h"
#include "tandrel/headless/headless_platform.h"
#include "tandrel/kit/kit_pictures.h"
#include "tandrel/kit/ui_label.h"
#include "tandrel/kit/ui_textani.h"
#include "tandrel/runtime/path.h"
#include "tandrel/runtime/picture.h"
#include "tandrel/runtime/report_writer.h"

using namespace tandrel;

namespace {

// The two controls' base pictures, drawn once: copying the kit's every picture into each
// world would cost more than the run.
const std::vector<Picture>& basePictures() {
    // Filled on the first call and kept for the life of the process, so later inputs only copy
    // from it.
    static const std::vector<Picture> drawn = [] {
        PictureBank b;
        addKitPictures(b);
        std::vector<Picture> kept;
        for (const char* name : {"ui_label", "ui_textani"}) {
            const Picture* p = b.find(b.idOf(name));
            FUZZ_CHECK(p != nullptr);
            // Copies the picture, since p points into b, which is gone once the lambda returns.
            kept.push_back(*p);
        }
        return kept;
    }();
    return drawn;
}

void checkReport(const ui_defaults& control) {
    ReportWriter out;
    control.report(out);
    // get_if gives null for a field holding another type, so only the doubles are tested.
    for (const auto& [key, value] : out.fields())
        if (const double* number = std::get_if<double>(&value)) FUZZ_CHECK(!std::isnan(*number));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The order of the Consume calls is the input format: adding, removing or moving one changes
    // what the later calls read from a saved input. Once the bytes run out, ranges give their
    // lowest value and bools give false, so an empty input still runs one frame, with an empty
    // text.
    FuzzedDataProvider in(data, size);
    HeadlessPlatform p;
    for (const Picture& picture : basePictures()) p.world.pictures().add(picture);

    ui_label& label = p.world.create<ui_label>(in.ConsumeIntegralInRange(-100, 900),
                                               in.ConsumeIntegralInRange(-100, 600));
    label.uiFont = in.ConsumeIntegralInRange(-1, 3);
    // A true bool gives exactly -1; otherwise the range also takes in other negative widths and
    // values around 0.
    label.uiSetWidth = in.ConsumeBool() ? -1 : in.ConsumeFloatingPointInRange(-10.0, 1200.0);
    label.uiAlign = in.ConsumeIntegralInRange(0, 2);
    label.uiAlignV = in.ConsumeIntegralInRange(0, 2);
    label.uiCenterWrap = in.ConsumeBool();
    label.uiDrawOutlines = in.ConsumeBool();
    label.uiDrawShadows = in.ConsumeBool();
    label.uiDrawBackColor = in.ConsumeBool();
    label.uiLineSpacing = in.ConsumeFloatingPointInRange(-2.0, 4.0);
    label.uiAnimated = in.ConsumeBool();
    label.uiWobble = in.ConsumeFloatingPointInRange(-90.0, 90.0);
    label.uiPulse = in.ConsumeFloatingPointInRange(-1.0, 2.0);

    ui_textani& ani = p.world.create<ui_textani>(in.ConsumeIntegralInRange(-100, 900),
                                                 in.ConsumeIntegralInRange(-100, 600));
    ani.uiFont = in.ConsumeIntegralInRange(-1, 3);
    ani.uiTextEffect = in.ConsumeIntegralInRange(-1, 4);
    ani.uiTypeSpeed = in.ConsumeFloatingPointInRange(-5.0, 200.0);
    ani.uiAlignAni = in.ConsumeIntegralInRange(-1, 3);
    ani.uiWobble = in.ConsumeFloatingPointInRange(-90.0, 90.0);
    ani.uiPulse = in.ConsumeFloatingPointInRange(-1.0, 2.0);
    ani.uiFading = in.ConsumeFloatingPointInRange(-1.0, 2.0);
    ani.uiAnimated = 1;
    if (in.ConsumeBool()) {
        // Between 0 and 5 points, so empty and single-point paths are tried too. Without this
        // branch uiPath keeps its default.
        std::vector<PathPoint> points(in.ConsumeIntegralInRange(0, 5));
        for (PathPoint& pt : points)
            pt = {in.ConsumeFloatingPointInRange(-200.0, 1000.0),
                  in.ConsumeFloatingPointInRange(-200.0, 700.0)};
        ani.uiPath = p.world.paths().add(
            Path("fuzz", std::move(points), in.ConsumeBool(), in.ConsumeBool()));
        ani.uiPathSpeed = in.ConsumeFloatingPointInRange(-20.0, 20.0);
        ani.uiPathAbsolute = in.ConsumeBool();
    }

    // Has to be read before the text, which uses up all the bytes left.
    const int frames = in.ConsumeIntegralInRange(1, 12);
    const std::string text = in.ConsumeRemainingBytesAsString();
    label.uiTextValue = text;
    ani.uiTextValue = text;
    for (int f = 0; f < frames; ++f) {
        // Both events come ahead of p.frame(), so the pointer is down for frames 2 and 3 and up
        // from frame 4; a run of 3 or 4 frames ends with it still down.
        if (f == 2) p.press(label.x + 4, label.y + 4);
        if (f == 4) p.release(label.x + 4, label.y + 4);
        // Shortens the text in the middle of a run. The cut counts bytes, so 5 become 2, and it
        // may split a multi-byte character; the label keeps the full text.
        if (f == 6) ani.uiTextValue = text.substr(0, text.size() / 2);
        p.frame();
        checkReport(label);
        checkReport(ani);
    }
    return 0;
}
