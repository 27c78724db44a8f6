#pragma once

namespace tandrel {

class Haptics {
  public:
    virtual ~Haptics() = default;
    virtual void play(int effect) = 0;
    virtual void stopAll() = 0;
};

}  // namespace tandrel
