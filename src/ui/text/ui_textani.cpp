#include "tandrel/kit/ui_textani.h"

#include <algorithm>
#include <cmath>

#include "tandrel/runtime/path.h"
#include "tandrel/runtime/report_writer.h"
#include "tandrel/runtime/utf8.h"
#include "tandrel/runtime/world.h"

namespace tandrel {

namespace {

// Whole UTF-8 characters, so that a letter is never half of one.
std::vector<std::string> lettersOf(const std::string& text) {
    std::vector<std::string> letters;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t at = i;
        i = utf8Next(text, at);
        letters.emplace_back(text, at, i - at);
    }
    return letters;
}

// Degrees counterclockwise from a to b on the screen (y grows downward), 0 to 360.
double directionOf(PathPoint a, PathPoint b) {
    const double d = std::atan2(a.y - b.y, b.x - a.x) * 180 / M_PI;
    return d < 0 ? d + 360 : d;
}

// Where a letter's point lies across its own cell for an alignment: start, middle or end.
double cellFraction(int align) {
    return align == 1 ? 0.5 : align == 2 ? 1 : 0;
}

bool samePoint(PathPoint a, PathPoint b) {
    return std::abs(a.x - b.x) < 1e-9 && std::abs(a.y - b.y) < 1e-9;
}

// Adds the speed and turns it back toward the range once the value has left it. The value is
// not clamped, so it overshoots a bound by up to one step. Turning toward the range rather
// than merely flipping the sign keeps an oscillator whose range shrank below its value from
// being trapped outside it, flipping every frame.
void swing(double& value, double& speed, double low, double high) {
    value += speed;
    if (value > high)
        speed = -std::abs(speed);
    else if (value < low)
        speed = std::abs(speed);
}

}  // namespace

// ============================================================================ restart

void ui_textani::onStep() {
    ui_defaults::onStep();
    ++CurAniCounter;
    if (uiAnimated != 0) {
        uiAnimated = 0;
        restart();
    }
}

void ui_textani::onNotify(int number, Instance& sender) {
    ui_defaults::onNotify(number, sender);
    if (number == kRestart) restart();
}

void ui_textani::restart() {
    CurDispText = uiTextValue;
    CurStartIndex = 1;
    CurTypeIndex = 1;

    const Path* p = uiPath != -1 ? world().paths().find(uiPath) : nullptr;
    if (p && p->length() > 0) {
        startPath(uiPath, uiPathSpeed, PathEnd::continueFromEnd, uiPathAbsolute == 1);
        if (uiPathSpeed == 0) pathPosition = 0.0005;
        CurInMotion = 1;
    } else {
        // No usable path: the letters stand in a row, also after a run along an earlier one.
        if (path() != -1) endPath();
        CurInMotion = 0;
    }

    uiCArray = lettersOf(CurDispText);
    const std::size_t n = uiCArray.size();
    uiCArrayXpos.assign(n, 0);
    uiCArrayYpos.assign(n, 0);
    uiCArrayRot.assign(n, 0);
    uiCArrayZoom.assign(n, uiXscale);
    uiCArrayAlpha.assign(n, uiAlpha);
    uiCArrayColor.assign(n, uiTextColor);
    measuredFont_ = -1;
    lastShown_ = static_cast<int>(n);

    CurCanDraw = 1;
    CurAnimated = uiWobble != 0 || uiPulse != 0 || uiFading != 0 ? 1 : 0;
}

void ui_textani::onPathEnd() {
    if (CurStartIndex <= letterCount()) {
        pathPosition = 0.005;
        if (uiPathSpeed < 0) ++CurStartIndex;  // the leading letter drops off
    } else {
        pathPosition = 0;
        CurInMotion = 0;
        endPath();
    }
}

// ============================================================================ drawing

void ui_textani::onDraw(Canvas& canvas) {
    ui_defaults::onDraw(canvas);
    if (drawsNothing()) return;
    if (CurDispText.empty() || CurCanDraw == 0 || uiCArray.empty()) return;

    measure(canvas);
    if (CurAnimated == 1) advanceOscillators();

    const Path* p = CurInMotion == 1 ? world().paths().find(path()) : nullptr;
    if (p && p->length() > 0)
        placeAlongPath(*p);
    else
        placeInRow();
    applyEffect();

    // Every letter sets its own scale, angle, colour and opacity.
    TextStyle style = textStyle(vAlignOf(uiAlignV));
    const int last = std::min(lastShown_, letterCount());
    for (int i = CurStartIndex - 1; i < last; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // Alphas above 1 (effect 1's even letters) draw as opaque.
        style.alpha = std::clamp(uiCArrayAlpha[k], 0.0, 1.0);
        if (style.alpha == 0) continue;
        style.xscale = style.yscale = uiCArrayZoom[k];
        style.angle = uiCArrayRot[k];
        style.color = uiCArrayColor[k];
        canvas.text(uiCArrayXpos[k], uiCArrayYpos[k], uiCArray[k], style);
    }
}

void ui_textani::measure(Canvas& canvas) {
    if (measuredFont_ == uiFont && letterWidth_.size() == uiCArray.size()) return;
    letterWidth_.resize(uiCArray.size());
    for (std::size_t i = 0; i < uiCArray.size(); ++i)
        letterWidth_[i] = canvas.textWidth(uiFont, uiCArray[i]);
    textWidth_ = canvas.textWidth(uiFont, CurDispText);
    textHeight_ = canvas.textHeight(uiFont, CurDispText);
    measuredFont_ = uiFont;
}

void ui_textani::advanceOscillators() {
    if (uiWobble != 0) swing(CurWobble, uiWobbleSpeed, -uiWobble, uiWobble);
    if (uiPulse != 0) swing(CurPulse, uiPulseSpeed, 1 - uiPulse, 1 + uiPulse);
    if (uiFading != 0) swing(CurFading, uiFadingSpeed, 1 - uiFading, 1);
}

void ui_textani::placeInRow() {
    const Box b = box();
    const double w = textWidth_ * uiYscale;
    const double h = textHeight_ * uiYscale;
    const double top = y + std::trunc((b.height - h) / 2);
    double left = x;
    switch (uiAlignAni) {
        case 0:
            left = x + 5;
            break;
        case 1:
            left = x + std::trunc((b.width - w) / 2);
            break;
        case 2:
            left = x + b.width - w - 8;
            break;
        default:
            break;
    }
    // Each letter's point sits in its own cell of the row as uiAlign and uiAlignV say, so the
    // letter drawn about that point stays in its cell whatever the widths of its neighbours.
    const double ax = cellFraction(uiAlign), ay = cellFraction(uiAlignV);
    for (int i = CurStartIndex - 1; i < letterCount(); ++i) {
        const auto k = static_cast<std::size_t>(i);
        const double cell = letterWidth_[k] * uiCArrayZoom[k];
        uiCArrayXpos[k] = left + cell * ax;
        uiCArrayYpos[k] = top + h * ay;
        left += std::ceil(cell);
    }
    lastShown_ = letterCount();
}

void ui_textani::placeAlongPath(const Path& path) {
    const double length = path.length();
    // A path that ends where it starts is a loop: letters past its end go on round it. On an
    // open path they are not drawn, as if the text ran into or out of the path's end.
    const bool loop = std::hypot(path.pointAt(1).x - path.pointAt(0).x,
                                 path.pointAt(1).y - path.pointAt(0).y) < 0.5;
    auto at = [&](double pos) { return path.pointAt(loop ? pos - std::floor(pos) : pos); };

    // The letter's point lies along its stretch of the curve as uiAlign says; uiAlignV hangs
    // the letter below the curve (0), centres it on it (1) or stands it on it (2).
    const double ax = cellFraction(uiAlign);
    double pos = pathPosition + uiPathSpeed / 10000;
    lastShown_ = letterCount();
    for (int i = CurStartIndex - 1; i < letterCount(); ++i) {
        if (!loop && pos > 1) {
            lastShown_ = i;
            break;
        }
        const auto k = static_cast<std::size_t>(i);
        const double next = pos + letterWidth_[k] * uiCArrayZoom[k] / length;
        const PathPoint from = at(pos), to = at(next);
        const PathPoint point = ax == 0 ? from : at(pos + (next - pos) * ax);
        uiCArrayXpos[k] = point.x;
        uiCArrayYpos[k] = point.y;
        if (!samePoint(from, to)) {
            uiCArrayRot[k] = directionOf(from, to);
        } else {
            // A letter of no width, or one at the very end: the curve's heading just before.
            const PathPoint behind = at(next - 1 / length);
            if (!samePoint(behind, to)) uiCArrayRot[k] = directionOf(behind, to);
        }
        pos = next;
    }
}

void ui_textani::applyEffect() {
    const int n = letterCount();
    const bool wobble = uiWobble != 0, fading = uiFading != 0, pulse = uiPulse != 0;
    // The look of a letter of the first set (+) or of the second (-) in effects 1 and 2.
    auto set = [&](std::size_t k, bool plus, double minusAlpha) {
        if (wobble) uiCArrayRot[k] = plus ? CurWobble : -CurWobble;
        if (fading) uiCArrayAlpha[k] = plus ? CurFading : minusAlpha;
        if (pulse) uiCArrayZoom[k] = plus ? CurPulse : 2 - CurPulse;
    };
    switch (uiTextEffect) {
        case 0:
            for (std::size_t k = 0; k < static_cast<std::size_t>(n); ++k) {
                if (wobble) uiCArrayRot[k] += CurWobble;
                if (fading) uiCArrayAlpha[k] = CurFading;
                if (pulse) uiCArrayZoom[k] = CurPulse;
            }
            break;
        case 1:
            for (std::size_t k = 0; k < static_cast<std::size_t>(n); ++k)
                set(k, k % 2 == 0, 1 + uiFading - CurFading);
            break;
        case 2: {
            bool plus = true;  // the words take turns: a space starts the next word's sign
            for (std::size_t k = 0; k < static_cast<std::size_t>(n); ++k) {
                if (uiCArray[k] == " ") plus = !plus;
                set(k, plus, CurFading);
            }
            break;
        }
        case 3:
            if (typewriterTicks()) ++CurTypeIndex;
            for (int i = 0; i < n; ++i)
                uiCArrayAlpha[static_cast<std::size_t>(i)] = i + 1 < CurTypeIndex ? 1 : 0;
            break;
        default:
            break;
    }
}

bool ui_textani::typewriterTicks() const {
    // One more letter every fps div uiTypeSpeed frames. A rate of 0 or less holds the
    // typewriter; one too fast for that to be 2 frames or more reveals a letter every frame.
    if (!(uiTypeSpeed > 0)) return false;
    const double every = std::trunc(world().fps() / uiTypeSpeed);
    if (every <= 1) return true;
    return std::fmod(static_cast<double>(CurAniCounter), every) == 1;
}

void ui_textani::report(ReportWriter& out) const {
    ui_defaults::report(out);
    out.add("CurDispText", CurDispText);
    out.add("CurStartIndex", static_cast<double>(CurStartIndex));
    out.add("CurInMotion", static_cast<double>(CurInMotion));
}

}  // namespace tandrel
