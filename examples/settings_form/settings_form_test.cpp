// settings_form_test: drives the settings form headless as a player would (taps, a drag, typed
// text) and checks what its controller heard and what reached the settings store. Prints each
// failed check and exits 1 if there was one, 0 otherwise.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "form_controller.h"
#include "tandrel/headless/headless_platform.h"
#include "tandrel/kit/find_control.h"
#include "tandrel/kit/kit_pictures.h"
#include "tandrel/kit/ui_checkbox.h"
#include "tandrel/kit/ui_combobox.h"
#include "tandrel/kit/ui_dialog.h"
#include "tandrel/kit/ui_editbox.h"
#include "tandrel/kit/ui_listbox.h"
#include "tandrel/kit/ui_slider.h"

using namespace tandrel;
using settings::form_controller;
using settings::FormValues;

namespace {

int failures = 0;

void check(bool ok, const std::string& what) {
    if (ok) return;
    std::printf("settings_form_test: FAILED: %s\n", what.c_str());
    ++failures;
}

// The form's room in a headless world, with a player's hands.
struct Form {
    HeadlessPlatform p;

    Form() {
        addKitPictures(p.world.pictures());
        settings::addSettingsRoom(p.world);
        start();
    }
    // (Re)starts the room: a new controller reads the settings store.
    void start() {
        p.world.startRoom(settings::kRoom);
        p.frames(2);
    }

    form_controller& controller() { return *p.world.first<form_controller>(); }
    template <class T>
    T& control(const char* name) {
        T* c = World::cast<T>(findControl(p.world, name));
        if (!c) {
            std::printf("settings_form_test: FAILED: no control named \"%s\"\n", name);
            std::exit(1);
        }
        return *c;
    }
    ui_dialog& dialog() { return control<ui_dialog>("save dialog"); }

    // A press and a release at the point, then frames enough for a button's press to complete.
    void tapAt(double x, double y) {
        p.tap(x, y);
        p.frames(3);
    }
    void tap(const ui_defaults& c) {
        const Box b = c.box();
        tapAt(b.left + b.width / 2, b.top + b.height / 2);
    }
    void tap(const char* name) { tap(control<ui_defaults>(name)); }
    // Row `row` of a vertical list, as it is scrolled now.
    void tapRow(ui_listbox& list, int row) {
        const double th = list.rowHeight();
        const double top = list.y + list.drawy + (list.uiDrawHeader == 1 ? th : 0) + row * th;
        tapAt(list.x + list.boxWidth() / 2, top + th / 2);
    }
    void dragSlider(ui_slider& s, double dx) {
        p.press(s.select_xpos, s.select_ypos);
        p.frame();
        for (int i = 1; i <= 4; ++i) {
            p.move(s.select_xpos + dx * i / 4, s.select_ypos);
            p.frame();
        }
        p.release(s.select_xpos, s.select_ypos);
        p.frames(2);
    }
    // "Save" on the form, then the dialog's button 1 (save) or 2 (cancel).
    void save(int answer) {
        tap("save");
        p.frames(10);
        check(dialog().uiVisible == 1, "the save button shows the dialog");
        tap(*p.world.get<ui_defaults>(*dialog().buttons()[answer - 1]));
        p.frames(30);
    }
    std::string file() {
        const auto it = p.settings.files.find(form_controller::kFile);
        return it == p.settings.files.end() ? "" : it->second;
    }
};

// Every control shows the values the controller holds.
void checkShown(Form& f, const FormValues& v, const std::string& when) {
    auto& list = f.control<ui_listbox>("theme");
    const std::string* theme = list.pickedItem();
    check(theme && *theme == v.theme, when + ": the list's pick is " + v.theme);
    check(f.control<ui_combobox>("language").uiTextValue == v.language,
          when + ": the combobox shows " + v.language);
    check(f.control<ui_checkbox>("sound").checked == (v.sound ? 1 : 0),
          when + ": the sound checkbox is " + (v.sound ? "ticked" : "clear"));
    check(f.control<ui_slider>("volume").uiValue == v.volume,
          when + ": the slider stands at " + ui_slider::valueText(v.volume));
    check(f.control<ui_defaults>("volume value").uiTextValue == ui_slider::valueText(v.volume),
          when + ": the volume label reads " + ui_slider::valueText(v.volume));
    check(f.control<ui_editbox>("player name").uiTextValue == v.name,
          when + ": the name box holds \"" + v.name + "\"");
}

void firstRun() {
    Form f;
    check(f.controller().values == FormValues{}, "a first run starts from the defaults");
    checkShown(f, FormValues{}, "first run");
}

// Every control's report reaches the controller; the dialog's cancel saves nothing, its save
// writes the file, and a new room reads it back.
void editSaveAndReload() {
    Form f;
    f.tapRow(f.control<ui_listbox>("theme"), 3);
    check(f.controller().values.theme == "Ocean", "a tapped row of the list is the theme");

    auto& combo = f.control<ui_combobox>("language");
    f.tap(combo);
    auto* dropDown = f.p.world.get<ui_listbox>(combo.lookupid);
    check(dropDown != nullptr, "a tap opens the combobox");
    if (dropDown) f.tapRow(*dropDown, 2);
    f.p.frames(10);
    check(f.controller().values.language == "Español", "a row of the drop-down is the language");
    check(!combo.isOpen(), "the drop-down closes after the pick");

    f.tap("sound");
    check(!f.controller().values.sound, "a tap clears the sound checkbox");

    auto& volume = f.control<ui_slider>("volume");
    f.dragSlider(volume, 44);
    check(f.controller().values.volume == 90,
          "a drag to the right turns the volume up to 90 (is " +
              ui_slider::valueText(f.controller().values.volume) + ")");

    f.tap("player name");
    f.p.type("Ada");
    f.p.frames(2);
    check(f.control<ui_editbox>("player name").uiTextValue == "Ada", "typed text fills the box");

    FormValues edited{"Ocean", "Español", false, 90, "Ada"};
    checkShown(f, edited, "edited");

    f.save(2);
    check(f.controller().saves == 0 && f.file().empty(), "the dialog's cancel writes nothing");
    check(f.control<ui_defaults>("status").uiTextValue == "Not saved.", "cancel says so");

    f.save(1);
    check(f.controller().saves == 1, "the dialog's save writes the file once");
    check(f.controller().values == edited, "the saved values are the edited ones");
    check(f.file().find("name=Ada") != std::string::npos, "the file holds the name");
    check(f.control<ui_defaults>("status").uiTextValue.rfind("Saved: Ada, Ocean", 0) == 0,
          "the status line tells what was saved");

    f.start();
    check(f.controller().values == edited, "a new room reads the saved values back");
    checkShown(f, edited, "reloaded");
}

// A file edited by hand or by another version: what is out of range reads as the default, and
// the rest stays.
void badFile() {
    Form f;
    f.p.settings.files[form_controller::kFile] =
        "[form]\ntheme=Lava\nlanguage=Klingon\nvolume=250\nsound=0\nname=Bo\n";
    f.start();
    const FormValues expected{"Jungle", "English", false, 70, "Bo"};
    check(f.controller().values == expected,
          "a theme, a language or a volume the form does not offer reads as the default");
    checkShown(f, expected, "bad file");
}

}  // namespace

int main() {
    firstRun();
    editSaveAndReload();
    badFile();
    if (failures > 0) {
        std::printf("settings_form_test: %d checks failed\n", failures);
        return 1;
    }
    std::printf("settings_form_test: all checks passed\n");
    return 0;
}
