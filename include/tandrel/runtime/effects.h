#pragma once
// Short-lived decorative effects (flares, sparks) drawn below or above the instances. They
// grow and fade by themselves and take part in nothing else.

#include <vector>

#include "tandrel/runtime/types.h"

namespace tandrel {

class Canvas;

enum class EffectKind { flare, spark };
enum class EffectSize { small, medium, large };
enum class EffectLayer { below, above };

class Effects {
  public:
    void create(EffectKind kind, double x, double y, EffectSize size, Color color,
                EffectLayer layer);
    void clear() { effects_.clear(); }
    std::size_t count() const { return effects_.size(); }
    /// Ages every effect by one frame and drops the finished ones.
    void update();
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
