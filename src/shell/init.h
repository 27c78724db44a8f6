#pragma once
// The start-up object: gives the globals their start values, creates the pause object (which
// lives for the whole run), seeds the random numbers and loads the settings file, all in its
// creation.

#include "tandrel/runtime/instance.h"

namespace tandrel {

class init : public Instance {
    TANDREL_TYPE(init, Instance)

  public:
    static constexpr double kPauseX = 32;
    static constexpr double kPauseY = 448;

  protected:
    void onCreate() override;
};

}  // namespace tandrel
