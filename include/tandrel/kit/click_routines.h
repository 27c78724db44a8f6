#pragma once
// Click routines by number, kept per world (clickRoutines(world)): a control whose
// uiCallBackSound is 1 calls routine uiClickSound instead of playing a sound.

#include <functional>
#include <map>

namespace tandrel {

class World;
class ui_defaults;

/// A world's numbered click routines: what a control with uiCallBackSound 1 runs after a report.
class ClickRoutines {
  public:
    /// The routine receives the control that clicked and its soundindex.
    using Routine = std::function<void(ui_defaults& control, int soundIndex)>;

    /// Registers a routine under a number, replacing any routine that had it; an empty routine
    /// removes the number.
    void set(int number, Routine routine);
    /// Registers a routine under one past the highest number in use (0 when none) and returns
    /// that number.
    int add(Routine routine);
    void remove(int number) { routines_.erase(number); }  ///< a missing number is no error
    bool has(int number) const { return routines_.count(number) != 0; }  ///< whether it is set
    /// Calls routine `number`; false (and nothing called) when there is none.
    bool call(int number, ui_defaults& control, int soundIndex) const;

  private:
    std::map<int, Routine> routines_;
};

/// The world's registry, made at its first use; it lives as long as the world.
ClickRoutines& clickRoutines(World& world);

}  // namespace tandrel
