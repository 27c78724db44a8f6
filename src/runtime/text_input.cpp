#include "tandrel/runtime/text_input.h"

#include "tandrel/runtime/instance.h"
#include "tandrel/runtime/misuse.h"
#include "tandrel/runtime/world.h"

namespace tandrel {

void TextInput::add(const Instance& control, const TextInputField& field) {
    // The list reads the field only while the control's handle names a live instance, which
    // is safe only when the two are one object.
    const bool oneObject = dynamic_cast<const void*>(&control) == dynamic_cast<const void*>(&field);
    TANDREL_MISUSE_CHECK(oneObject, "a text field that is not its control");
    if (!oneObject) return;
    const Handle h = control.handle();
    for (const Field& f : fields_)
        if (f.control == h) return;
    // Fields that went (a room change takes them without a destroy event) are dropped here,
    // so the list stays as long as the live fields.
    const World& world = control.world();
    std::erase_if(fields_, [&world](const Field& f) { return world.get(f.control) == nullptr; });
    fields_.push_back({h, &field});
}

TextInputWanted TextInput::wanted(const World& world) const {
    for (const Field& f : fields_) {
        const Instance* inst = world.get(f.control);
        if (inst && inst->active() && f.field->wantsTextInput()) return {true, inst->box()};
    }
    return {};
}

bool TextInput::wantedOnPressAt(const World& world, double x, double y) const {
    for (const Field& f : fields_) {
        const Instance* inst = world.get(f.control);
        if (inst && inst->active() && inst->containsPoint(x, y) && f.field->wantsTextInputOnPress())
            return true;
    }
    return false;
}

TextInput& textInput(World& world) {
    return world.state<TextInput>();
}

}  // namespace tandrel
