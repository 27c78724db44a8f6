#pragma once
/// @file
/// Which control wants typed text from the device's own keyboard.

#include <vector>

#include "tandrel/runtime/types.h"

namespace tandrel {

class Instance;
class World;

/// A control that may want typed text from the device's own keyboard.
class TextInputField {
  public:
    virtual ~TextInputField() = default;
    /// Whether it wants typed text now: it has the focus and types in place.
    virtual bool wantsTextInput() const = 0;
    /// Whether a press on it makes it want typed text: a page may bring up a phone's keyboard
    /// only inside the press, a frame before the control takes the focus.
    virtual bool wantsTextInputOnPress() const = 0;
};

/// What TextInput::wanted answers.
struct TextInputWanted {
    bool wanted = false;  ///< whether a control wants typed text now
    Box box;              ///< the wanting control's box in room pixels, when wanted
};

/// Typed text from the device's own keyboard (a phone's under the page, an input method):
/// which control wants it now and where its box is. The controls that can type in place are
/// fields; they join the world's list at creation and answer for themselves, so a front end
/// asks the world instead of knowing the kit's controls. Kept per world (textInput(world));
/// the list holds handles, so a field that goes simply stops answering.
class TextInput {
  public:
    /// Adds a control that is a field (both are the same object); adding one twice adds it
    /// once.
    void add(const Instance& control, const TextInputField& field);

    /// The control that wants typed text now, if any, and its box.
    TextInputWanted wanted(const World& world) const;
    /// Whether a press at this room point lands on a field that it makes want typed text.
    bool wantedOnPressAt(const World& world, double x, double y) const;

  private:
    struct Field {
        Handle control;
        const TextInputField* field;  ///< read only while the handle names a live instance
    };
    std::vector<Field> fields_;
};

/// The world's list of fields (World::state).
TextInput& textInput(World& world);

}  // namespace tandrel
