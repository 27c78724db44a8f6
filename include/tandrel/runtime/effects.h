#pragma once
/// @file
/// Short-lived decorative effects (flares, sparks).

#include <vector>

#include "tandrel/runtime/types.h"

namespace tandrel {

class Canvas;

/// What an effect looks like: a flare is a soft dot that shrinks as it fades (20 frames), a
/// spark a four-pointed star that grows as it fades (15 frames).
enum class EffectKind { flare, spark };
/// How large an effect starts.
enum class EffectSize { small, medium, large };
/// Whether an effect is drawn below or above the instances.
enum class EffectLayer { below, above };

/// The world's decorative effects (World::effects()): they grow and fade by themselves, drawn
/// additively below or above the instances, and take part in nothing else. A room change
/// clears them.
class Effects {
  public:
    /// Starts an effect centred on (x, y).
    void create(EffectKind kind, double x, double y, EffectSize size, Color color,
                EffectLayer layer);
    /// Removes every effect at once.
    void clear() { effects_.clear(); }
    /// The number of effects alive.
    std::size_t count() const { return effects_.size(); }
    /// Ages every effect by one frame and drops the finished ones.
    void update();
    /// Draws the effects of one layer; the canvas's opacity and blending are left as they were.
    void draw(Canvas& canvas, EffectLayer layer) const;

  private:
    struct Effect {
        EffectKind kind;
        double x, y;
        double radius;
        Color color;
        EffectLayer layer;
        int age;
        int life;
    };
    std::vector<Effect> effects_;
};

}  // namespace tandrel
