/*
 * Keeps short-lived visual effects in one list. Each starts at age 0, gains one per update and is
 * erased once its age reaches its life, while drawing works out opacity and size from age over
 * life and stores nothing. Draw handles one layer per call.
 */
#include "tandrel/runtime/effects.h"

#include <algorithm>

#include "tandrel/runtime/canvas.h"

namespace tandrel {

namespace {
double baseRadius(EffectSize size) {
    switch (size) {
        case EffectSize::small:
            return 4;
        case EffectSize::medium:
            return 8;
        case EffectSize::large:
            return 14;
    }
    return 4;
}
}  // namespace

void Effects::create(EffectKind kind, double x, double y, EffectSize size, Color color,
                     EffectLayer layer) {
    // Life is never zero, which the division in draw depends on.
    const int life = kind == EffectKind::flare ? 20 : 15;
    effects_.push_back({kind, x, y, baseRadius(size), color, layer, 0, life});
}

void Effects::update() {
    for (auto& e : effects_) ++e.age;
    std::erase_if(effects_, [](const Effect& e) { return e.age >= e.life; });
}

void Effects::draw(Canvas& canvas, EffectLayer layer) const {
    // The loop changes alpha and blend, so the caller's values are put back at the end.
    const double saved = canvas.alpha();
    const Blend savedBlend = canvas.blend();
    canvas.setBlend(Blend::add);
    for (const auto& e : effects_) {
        if (e.layer != layer) continue;
        const double f = static_cast<double>(e.age) / e.life;  // 0 at birth, towards 1
        // At age 5 of 20, f is 0.25 and alpha 0.75. Update erases an effect before f reaches 1.
        canvas.setAlpha(1 - f);
        if (e.kind == EffectKind::flare) {
            // A soft dot that shrinks as it fades.
            const double r = e.radius * (1 - 0.5 * f);
            canvas.ellipse(e.x - r, e.y - r, e.x + r, e.y + r, e.color, colors::black, false);
        } else {
            // A four-pointed star that grows as it fades.
            const double r = e.radius * (0.6 + 0.8 * f);
            canvas.line(e.x - r, e.y, e.x + r, e.y, 2, e.color);
            canvas.line(e.x, e.y - r, e.x, e.y + r, 2, e.color);
            const double g = r * 0.5;
            canvas.ellipse(e.x - g, e.y - g, e.x + g, e.y + g, e.color, colors::black, false);
        }
    }
    canvas.setBlend(savedBlend);
    canvas.setAlpha(saved);
}

}  // namespace tandrel
