// The text controls' gallery page: edit boxes with their options, the on-screen keyboard that
// comes up for them, and textboxes.

#include <string>

#include "tandrel/kit/gallery.h"
#include "tandrel/kit/ui_editbox.h"
#include "tandrel/kit/ui_keyboard.h"
#include "tandrel/kit/ui_label.h"
#include "tandrel/kit/ui_textbox.h"

namespace tandrel {

namespace {

constexpr double kBoxWidth = 220;
constexpr double kBoxHeight = 32;

void resize(ui_defaults& c, double w, double h) {
    c.uiSetWidth = w;
    c.uiSetHeight = h;
    c.applySizeRequests();
}

// Gives an edit box the page's common size and corners and returns it, so that the caller sets
// only the options it wants to show.
ui_editbox& editbox(GalleryKit& kit, double x, double y, const std::string& name,
                    const std::string& label) {
    auto& b = kit.add<ui_editbox>(x, y);
    resize(b, kBoxWidth, kBoxHeight);
    b.uiControlName = name;
    b.uiTextLabel = label;
    b.uiRadiusX = b.uiRadiusY = 6;
    return b;
}

ui_textbox& textbox(GalleryKit& kit, double x, double y, const std::string& name,
                    const std::string& prompt) {
    auto& t = kit.add<ui_textbox>(x, y);
    resize(t, kBoxWidth, kBoxHeight);
    t.uiControlName = name;
    t.uiTextLabel = prompt;
    t.uiRadiusX = t.uiRadiusY = 6;
    return t;
}

}  // namespace

// Rows are 40 apart, the box height of 32 plus a gap of 8. One keyboard, added last, serves the
// page.
void buildTextPage(GalleryKit& kit) {
    kit.heading(10, 42, "Edit boxes");
    auto& plain = editbox(kit, 110, 68, "edit plain", "Name");
    plain.uiTextValue = "Tandrel #1";
    auto& password = editbox(kit, 110, 108, "edit password", "Password");
    password.uiPasswordChar = "*";
    password.uiTextValue = "secret";
    auto& limited = editbox(kit, 110, 148, "edit limit", "Limit 5");
    limited.uiTextLimit = 5;
    // Five characters but six bytes in UTF-8, so the value shows whether the limit of 5 counts
    // characters or bytes.
    limited.uiTextValue = "héllo";
    auto& number = editbox(kit, 110, 188, "edit number", "Number");
    number.uiInLineEditing = 0;
    number.uiGetNumber = 1;
    number.uiTextValue = "7";
    // Without the kit's keyboard: in a browser on a phone the device's own comes up.
    auto& own = editbox(kit, 110, 228, "edit own keys", "Own keys");
    own.uiPopupKeyboard = 0;

    kit.heading(410, 42, "Textboxes (tap: prompt)");
    auto& text = textbox(kit, 520, 68, "textbox plain", "Your town?");
    text.uiTextValue = "Łódź";
    auto& secret = textbox(kit, 520, 108, "textbox password", "A password");
    secret.uiPasswordChar = "*";
    secret.uiTextValue = "abc";
    // A textbox's uiTextLabel holds its prompt, so the captions beside these two are separate
    // labels. They end at x 515, 5 before the boxes.
    kit.label(410, 70, 105, 28, "Textbox");
    kit.label(410, 110, 105, 28, "Masked");

    // A tab order of three, low enough that the keyboard slides the screen up for them.
    kit.heading(410, 200, "Tab order of three");
    for (int i = 0; i < 3; ++i) {
        auto& b = editbox(kit, 520, 230 + 40 * i, "edit tab " + std::to_string(i + 1),
                          "Tab " + std::to_string(i + 1));
        // The orders 90001 to 90003 follow the boxes from top to bottom, at y 230, 270 and 310.
        b.uiTabOrder = 90001 + i;
    }

    auto& keyboard = kit.add<ui_keyboard>(0, 0);
    // The same name is passed to kit.on below; change both together.
    keyboard.uiControlName = "keyboard";
    keyboard.uiEventObject = EventObject::of<gallery_controller>();
    kit.on("keyboard", [kit](ui_defaults& k) {
        // The focused control is looked up by id at each event, not held as a pointer, because it
        // may be gone by then. A null result leaves the name out of the message.
        const auto* f = kit.world().get<ui_defaults>(k.uiFocusID);
        kit.status("Keyboard enter" + (f ? ": " + f->uiControlName + " has the focus" : ""));
    });
}

}  // namespace tandrel
