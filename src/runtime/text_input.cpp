#include "runtime/text_input.h"

#include <algorithm>

#include "runtime/instance.h"
#include "runtime/world.h"

namespace tandrel {

namespace {

const TextInputField* fieldOf(const World& world, Handle h, const Instance*& inst) {
    inst = world.get(h);
    if (!inst || !inst->active()) return nullptr;
    return dynamic_cast<const TextInputField*>(inst);
}

}  // namespace

void TextInput::add(const Instance& field) {
    const Handle h = field.handle();
    if (std::find(fields_.begin(), fields_.end(), h) != fields_.end()) return;
    // Handles of fields that went (a room change takes them without a destroy event) are
    // dropped here, so the list stays as long as the live fields.
    const World& world = field.world();
    std::erase_if(fields_, [&world](Handle f) { return world.get(f) == nullptr; });
    fields_.push_back(h);
}

TextInputWanted TextInput::wanted(const World& world) const {
    for (Handle h : fields_) {
        const Instance* inst = nullptr;
        const TextInputField* f = fieldOf(world, h, inst);
        if (f && f->wantsTextInput()) return {true, inst->box()};
    }
    return {};
}

bool TextInput::wantedOnPressAt(const World& world, double x, double y) const {
    for (Handle h : fields_) {
        const Instance* inst = nullptr;
        const TextInputField* f = fieldOf(world, h, inst);
        if (f && inst->containsPoint(x, y) && f->wantsTextInputOnPress()) return true;
    }
    return false;
}

TextInput& textInput(World& world) {
    return world.state<TextInput>();
}

}  // namespace tandrel
