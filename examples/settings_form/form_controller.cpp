#include "form_controller.h"

#include <algorithm>
#include <cmath>

#include "tandrel/kit/ui_button.h"
#include "tandrel/kit/ui_checkbox.h"
#include "tandrel/kit/ui_combobox.h"
#include "tandrel/kit/ui_dialog.h"
#include "tandrel/kit/ui_editbox.h"
#include "tandrel/kit/ui_label.h"
#include "tandrel/kit/ui_listbox.h"
#include "tandrel/kit/ui_slider.h"
#include "tandrel/runtime/world.h"

using namespace tandrel;

namespace settings {

namespace {

constexpr Color kSlate = 4535323;
constexpr Color kInk = 15790320;    // near white
constexpr Color kPaper = 15790320;  // the list's and the combobox's face
constexpr Color kGold = 8454143;    // light yellow: the headings
constexpr const char* kSection = "form";

// Where the form stands: captions on the left of the right-hand column, controls beside them.
constexpr double kListX = 30, kCaptionX = 290, kControlX = 420, kControlW = 250;

// Sets a control's box; a control is its base picture's size until asked otherwise.
template <class T>
T& sized(T& c, double w, double h) {
    c.uiSetWidth = w;
    c.uiSetHeight = h;
    c.applySizeRequests();
    return c;
}

// A control that reports to the form's controller under `name`.
template <class T>
T& reporting(World& w, double x, double y, const char* name) {
    T& c = w.create<T>(x, y);
    c.uiControlName = name;
    c.uiEventObject = EventObject::of<form_controller>();
    return c;
}

ui_label& label(World& w, double x, double y, double width, const std::string& text) {
    ui_label& l = sized(w.create<ui_label>(x, y), width, 28);
    l.uiTextValue = text;
    l.uiTextColor = kInk;
    return l;
}

// The sender as a T when it is the control of that name, else nullptr.
template <class T>
const T* sentBy(Instance& sender, const char* name) {
    const T* c = World::cast<T>(&sender);
    return c && c->uiControlName == name ? c : nullptr;
}

bool offered(const std::vector<std::string>& choices, const std::string& s) {
    return std::find(choices.begin(), choices.end(), s) != choices.end();
}

int indexIn(const std::vector<std::string>& choices, const std::string& s) {
    return static_cast<int>(std::find(choices.begin(), choices.end(), s) - choices.begin());
}

// The slider reports the value its pointer gives and steps it to its interval only when it
// draws: the form keeps the value that the slider is about to show.
double steppedVolume(double v) {
    const double q = v / 5;
    return (std::fabs(q - std::round(q)) <= 1e-9 ? std::round(q) : std::trunc(q)) * 5;
}

std::string summary(const FormValues& v) {
    return (v.name.empty() ? std::string("No name") : v.name) + ", " + v.theme + ", " + v.language +
           ", sound " + (v.sound ? "on" : "off") + ", volume " + ui_slider::valueText(v.volume);
}

}  // namespace

const std::vector<std::string>& themes() {
    static const std::vector<std::string> all = {"Jungle",  "Desert", "Night",   "Ocean",
                                                 "Autumn",  "Snow",   "Volcano", "Meadow",
                                                 "Harbour", "Canyon", "Tundra"};
    return all;
}

const std::vector<std::string>& languages() {
    static const std::vector<std::string> all = {"English",  "Deutsch",  "Español",
                                                 "Français", "Italiano", "Nederlands"};
    return all;
}

// ============================================================================ the settings file

FormValues form_controller::load(World& world) {
    FormValues v;
    SettingsStore& store = world.settings();
    store.open(kFile);
    if (const std::string t = store.readText(kSection, "theme", v.theme); offered(themes(), t))
        v.theme = t;
    if (const std::string l = store.readText(kSection, "language", v.language);
        offered(languages(), l))
        v.language = l;
    v.sound = store.readNumber(kSection, "sound", 1) != 0;
    const double volume = store.readNumber(kSection, "volume", v.volume);
    v.volume = volume >= 0 && volume <= 100 ? std::round(volume / 5) * 5 : v.volume;
    v.name = store.readText(kSection, "name", v.name);
    store.close();
    return v;
}

void form_controller::save() {
    if (auto* box = world().get<ui_editbox>(nameBox_)) values.name = box->uiTextValue;
    SettingsStore& store = world().settings();
    store.open(kFile);
    store.writeText(kSection, "theme", values.theme);
    store.writeText(kSection, "language", values.language);
    store.writeNumber(kSection, "sound", values.sound ? 1 : 0);
    store.writeNumber(kSection, "volume", values.volume);
    store.writeText(kSection, "name", values.name);
    store.close();
    ++saves;
    showStatus("Saved: " + summary(values));
}

// ============================================================================ the form

void form_controller::onCreate() {
    values = load(world());
    build();
}

void form_controller::build() {
    World& w = world();
    ui_label& heading = label(w, kListX, 16, 400, "Settings");
    heading.uiFont = 1;
    heading.uiTextColor = kGold;

    auto& list = sized(reporting<ui_listbox>(w, kListX, 64, "theme"), 220, 260);
    list.uiTextLabel = "Theme";
    list.items = themes();
    list.itemindex = indexIn(themes(), values.theme);
    list.uiBackColor = kPaper;

    label(w, kCaptionX, 66, 120, "Language");
    auto& language = sized(reporting<ui_combobox>(w, kControlX, 64, "language"), kControlW, 28);
    language.items = languages();
    language.itemindex = indexIn(languages(), values.language);
    language.uiTextValue = values.language;
    language.uiBackColor = kPaper;
    language.uiRadiusX = language.uiRadiusY = 6;

    // A checkbox draws its caption 5 pixels further in than a label and its tick 30 pixels
    // before its right end: the caption lines up with the labels, the tick with the controls.
    auto& sound = sized(reporting<ui_checkbox>(w, kCaptionX - 5, 116, "sound"),
                        kControlX + 30 - (kCaptionX - 5), 28);
    sound.uiTextValue = "Sound effects";
    sound.uiTextColor = kInk;
    sound.checked = values.sound ? 1 : 0;

    label(w, kCaptionX, 166, 120, "Volume");
    auto& volume = sized(reporting<ui_slider>(w, kControlX, 164, "volume"), kControlW, 32);
    volume.uiMin = 0;
    volume.uiMax = 100;
    volume.uiInterval = 5;
    volume.uiValue = values.volume;
    ui_label& shown = label(w, kControlX + kControlW + 14, 166, 50, "");
    shown.uiControlName = "volume value";
    volume.uiUpdateLabel = shown.handle();

    label(w, kCaptionX, 218, 120, "Player name");
    auto& name = sized(w.create<ui_editbox>(kControlX, 216), kControlW, 32);
    name.uiControlName = "player name";
    name.uiTextValue = values.name;
    name.uiTextLimit = 20;
    name.uiPopupKeyboard = 0;  // the device's own keys (a phone's too), not the kit's keyboard
    nameBox_ = name.handle();

    auto& button = sized(reporting<ui_button>(w, kControlX, 280, "save"), 140, 44);
    button.uiTextValue = "Save";
    button.uiRadiusX = button.uiRadiusY = 10;

    ui_label& status = label(w, kCaptionX, 346, 480, "Pick, tick, drag and type, then save.");
    status.uiControlName = "status";
    status_ = status.handle();

    auto& dialog = reporting<ui_dialog>(w, 0, 0, "save dialog");
    dialog.uiDialogWidth = 440;
    auto* title = w.get<ui_label>(dialog.uiTitle);
    title->uiTextValue = "Save these settings?";
    title->uiTextColor = kGold;
    w.get<ui_defaults>(dialog.uiButtons1)->uiTextValue = "Save";
    w.get<ui_defaults>(dialog.uiButtons2)->uiTextValue = "Cancel";
    dialog_ = dialog.handle();
}

void form_controller::showStatus(const std::string& text) {
    if (auto* l = world().get<ui_label>(status_)) l->uiTextValue = text;
}

void form_controller::askToSave() {
    auto* dialog = world().get<ui_dialog>(dialog_);
    if (!dialog) return;
    FormValues shown = values;
    if (auto* box = world().get<ui_editbox>(nameBox_)) shown.name = box->uiTextValue;
    world().get<ui_label>(dialog->uiSubTitle)->uiTextValue = summary(shown);
    dialog->uiShowDialog = 1;
}

// ============================================================================ the reports

void form_controller::onNotify(int /*number*/, Instance& sender) {
    if (const auto* list = sentBy<ui_listbox>(sender, "theme")) {
        if (const std::string* row = list->pickedItem()) values.theme = *row;
    } else if (const auto* combo = sentBy<ui_combobox>(sender, "language")) {
        values.language = combo->uiTextValue;
    } else if (const auto* box = sentBy<ui_checkbox>(sender, "sound")) {
        values.sound = box->checked == 1;
    } else if (const auto* slider = sentBy<ui_slider>(sender, "volume")) {
        values.volume = steppedVolume(slider->uiValue);
    } else if (sentBy<ui_button>(sender, "save")) {
        askToSave();
    } else if (const auto* dialog = sentBy<ui_dialog>(sender, "save dialog")) {
        if (dialog->uiDialogResult == 1)
            save();
        else
            showStatus("Not saved.");
    }
}

// ============================================================================ the room

void addSettingsRoom(World& world) {
    RoomDef room;
    room.name = kRoom;
    room.width = 800;
    room.height = 420;
    room.backgroundColor = kSlate;
    // The controls report to the controller's type: without one in the room, no one hears them.
    room.place<form_controller>(0, 0);
    world.addRoom(std::move(room));
}

}  // namespace settings
