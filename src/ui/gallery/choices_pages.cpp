// The gallery page of the choice, value and gesture controls: checkboxes and check groups,
// the combobox and the dialog (ui/lists), sliders, gauges and the swipe detector (ui/text).

#include <string>

#include "tandrel/kit/gallery.h"
#include "tandrel/kit/ui_button_ani.h"
#include "tandrel/kit/ui_checkbox.h"
#include "tandrel/kit/ui_checkgroup.h"
#include "tandrel/kit/ui_combobox.h"
#include "tandrel/kit/ui_dialog.h"
#include "tandrel/kit/ui_gauge.h"
#include "tandrel/kit/ui_label.h"
#include "tandrel/kit/ui_slider.h"
#include "tandrel/kit/ui_swipe.h"

namespace tandrel {

namespace {

constexpr Color kPaper = 15790320;
constexpr Color kCard = 3355443;

// A control of a given size that reports to the gallery under `name`.
template <class T>
T& reporter(GalleryKit& kit, double x, double y, double w, double h, const std::string& name,
            GalleryKit::Action action) {
    // The caller fills in texts and values after this returns, which works because the action is
    // only stored here and reads the control when it runs. The same string must be both
    // uiControlName and the key given to on(), since the controller finds an action by the
    // sender's control name.
    T& c = kit.add<T>(x, y);
    c.uiSetWidth = w;
    c.uiSetHeight = h;
    c.applySizeRequests();
    c.uiEventObject = EventObject::of<gallery_controller>();
    c.uiControlName = name;
    kit.on(name, std::move(action));
    return c;
}

// A row past the end of itemschecked counts as clear, so the lists may differ in length. Rows
// Sound, Music and Vibration with ticks 1, 0, 1 give "Sound, Vibration"; with no tick at all the
// result is "nothing".
std::string ticks(const ui_checkgroup& g) {
    std::string out;
    for (std::size_t i = 0; i < g.items.size(); ++i)
        if (i < g.itemschecked.size() && g.itemschecked[i] == 1)
            out += (out.empty() ? "" : ", ") + g.items[i];
    return out.empty() ? "nothing" : out;
}

// ============================================================================ checks

void checks(GalleryKit& kit) {
    kit.heading(10, 42, "Checkbox and check groups");
    // The action takes its own copy of kit, since the kit passed in here is a local of the
    // controller's buildPage and is gone by the time a control reports.
    auto& box =
        reporter<ui_checkbox>(kit, 10, 64, 230, 32, "choices checkbox", [kit](ui_defaults& s) {
            kit.status(std::string("Checkbox: ") + (s.checked == 1 ? "ticked" : "clear"));
        });
    box.uiTextValue = "Ticks on the press";
    box.uiTextColor = colors::white;

    auto& one =
        reporter<ui_checkgroup>(kit, 10, 128, 230, 90, "choices single", [kit](ui_defaults& s) {
            const auto& g = static_cast<const ui_checkgroup&>(s);
            // A negative itemindex turns into a huge unsigned number, so the single test below
            // turns away both a negative index and a row past the end.
            const auto row = static_cast<std::size_t>(g.itemindex);
            if (row < g.items.size()) kit.status("Single choice: " + g.items[row]);
        });
    one.items = {"Easy", "Normal", "Hard"};
    one.itemindex = 1;
    one.uiBackColor = kPaper;
    one.uiTextLabel = "One choice";
    one.uiBorderColor = colors::white;
    one.uiRadiusX = one.uiRadiusY = 6;

    auto& many =
        reporter<ui_checkgroup>(kit, 10, 252, 230, 90, "choices several", [kit](ui_defaults& s) {
            kit.status("Several ticks: " + ticks(static_cast<const ui_checkgroup&>(s)));
        });
    many.items = {"Sound", "Music", "Vibration"};
    // One entry for each row above, in the same order: Sound and Vibration start ticked, Music
    // clear.
    many.itemschecked = {1, 0, 1};
    many.uiMultiSelect = 1;
    many.uiBackColor = kPaper;
    many.uiTextLabel = "Several ticks";
    many.uiBorderColor = colors::white;
    many.uiRadiusX = many.uiRadiusY = 6;
}

// ============================================================================ combobox

// Near the bottom edge: no room below, so the list opens upward.
void combobox(GalleryKit& kit) {
    kit.heading(10, 384, "Combobox (opens upward)");
    auto& c =
        reporter<ui_combobox>(kit, 10, 410, 230, 28, "choices combobox", [kit](ui_defaults& s) {
            kit.status("Combobox: " + s.uiTextValue + " (itemindex " +
                       std::to_string(static_cast<ui_combobox&>(s).itemindex) + ")");
        });
    c.items = {"Vines", "Water", "Leaves", "Toy", "Sky"};
    // The prompt sits in the field that the action reads back as the chosen text, and it is not
    // one of the rows.
    c.uiTextValue = "Pick a row";
    c.uiBackColor = kPaper;
    c.uiRadiusX = c.uiRadiusY = 6;

    // More rows than the room holds: the drop-down takes the room above and scrolls.
    kit.heading(270, 384, "Combobox (30 rows, scrolls)");
    auto& many = reporter<ui_combobox>(
        kit, 270, 410, 230, 28, "choices long combobox",
        [kit](ui_defaults& s) { kit.status("Long combobox: " + s.uiTextValue); });
    // push_back adds to whatever the control already holds, so the list is emptied first to leave
    // exactly the 30 rows.
    many.items.clear();
    for (int i = 1; i <= 30; ++i) many.items.push_back("Vine " + std::to_string(i));
    many.uiTextValue = "Pick a vine";
    many.uiBackColor = kPaper;
    many.uiRadiusX = many.uiRadiusY = 6;
}

// ============================================================================ dialog

void dialog(GalleryKit& kit) {
    kit.heading(270, 42, "Dialog");
    auto& d = kit.add<ui_dialog>(0, 0);
    d.uiDialogWidth = 460;
    d.uiEventObject = EventObject::of<gallery_controller>();
    d.uiControlName = "choices dialog";
    World& w = kit.world();
    // The labels, checkbox and buttons are parts the dialog must already have made when add
    // returns: their handles are looked up at once and the results used without a test. The edit
    // boxes below are tested, so a dialog lacking one still builds.
    w.get<ui_label>(d.uiTitle)->uiTextValue = "Save the game?";
    w.get<ui_label>(d.uiSubTitle)->uiTextValue = "A modal dialog: the page behind it is dimmed";
    w.get<ui_defaults>(d.uiCheckBox)->uiTextValue = "Remember the answer";
    const char* answers[] = {"Yes", "No", "Cancel"};
    // Answers go to buttons by position, so this order fixes which button reads "Yes", and
    // buttons() must hold at least three entries.
    for (int i = 0; i < 3; ++i) w.get<ui_defaults>(*d.buttons()[i])->uiTextValue = answers[i];
    auto* name = w.get<ui_defaults>(d.uiEditBox1);
    auto* secret = w.get<ui_defaults>(d.uiEditBox2);
    if (name) name->uiTextLabel = "Name";
    if (secret) secret->uiTextLabel = "Password";
    for (Handle* b : d.buttons())
        if (auto* button = w.get<ui_button_ani>(*b)) button->uiRadiusX = button->uiRadiusY = 10;

    auto& result = kit.label(270, 112, 250, 24, "uiDialogResult: -1");
    result.uiControlName = "choices dialog result";
    // The actions keep handles, not references to the controls, and look them up on each run, so a
    // control that is no longer found is skipped.
    const Handle shown = result.handle(), dialogHandle = d.handle();
    // The result comes from the sender itself, but the checkbox and the name box are separate
    // controls, so they are fetched through the dialog's handles. A missing checkbox reads as
    // "clear" and a missing edit box as an empty name.
    kit.on("choices dialog", [kit, shown](ui_defaults& s) {
        const auto& answered = static_cast<const ui_dialog&>(s);
        if (auto* l = kit.world().get<ui_label>(shown))
            l->uiTextValue = "uiDialogResult: " + std::to_string(answered.uiDialogResult);
        World& world = kit.world();
        const auto* check = world.get<ui_defaults>(answered.uiCheckBox);
        const auto* name = world.get<ui_defaults>(answered.uiEditBox1);
        kit.status(std::string("Dialog answered; checkbox ") +
                   (check && check->checked == 1 ? "ticked" : "clear") + ", name \"" +
                   (name ? name->uiTextValue : std::string()) + "\"");
    });
    kit.button(
        270, 64, 160, 40, "Open dialog",
        [kit, dialogHandle](ui_defaults&) {
            // Only raises the request; nothing waits here for an answer, which arrives later
            // through the "choices dialog" action.
            if (auto* dlg = kit.world().get<ui_dialog>(dialogHandle)) dlg->uiShowDialog = 1;
        },
        "choices open dialog");
}

// ============================================================================ sliders

void sliders(GalleryKit& kit) {
    kit.heading(270, 184, "Sliders");
    auto& plain = kit.add<ui_slider>(270, 206);
    plain.uiSetWidth = 200;
    plain.applySizeRequests();
    plain.uiControlName = "choices slider";
    // The slider is handed the handle of an empty label to its right. No action is registered
    // under either slider's name, so neither writes to the status line.
    plain.uiUpdateLabel = kit.label(480, 210, 60, 24, "").handle();

    // 0 to 10 by 1, on a tinted track with an outline only.
    auto& fine = kit.add<ui_slider>(270, 246);
    fine.uiSetWidth = 200;
    fine.applySizeRequests();
    fine.uiControlName = "choices fine slider";
    fine.uiMin = 0;
    fine.uiMax = 10;
    fine.uiInterval = 1;
    fine.uiValue = 3;
    fine.uiBackColor = 32768;
    fine.uiBackColor2 = 8454016;
    fine.uiHiliteColor2 = 16744448;
    fine.uiUpdateLabel = kit.label(480, 250, 60, 24, "").handle();
}

// ============================================================================ gauges

void gauges(GalleryKit& kit) {
    kit.heading(540, 42, "Gauges");
    auto& bar = kit.add<ui_gauge>(540, 64);
    bar.uiControlName = "choices gauge";
    bar.uiSetWidth = 250;
    bar.applySizeRequests();
    bar.uiRadiusX = bar.uiRadiusY = 8;
    auto& image = kit.add<ui_gauge>(540, 98);
    image.uiSetWidth = 250;
    image.applySizeRequests();
    image.uiBarSprite = kit.world().pictures().idOf("ui_gauge_bar");
    image.uiDrawBackColor = 0;
    auto& square = kit.add<ui_gauge>(540, 132);
    square.uiSetWidth = 250;
    square.uiSetHeight = 12;
    square.applySizeRequests();
    square.uiDrawSquare = 1;
    square.uiAniDraw = 0;

    kit.label(540, 152, 250, 24, "Drag: the gauges follow");
    // Capturing this array by value copies all three handles into the action, so one drag can
    // reach every gauge after this function has returned.
    const Handle shown[] = {bar.handle(), image.handle(), square.handle()};
    auto& drive = reporter<ui_slider>(kit, 540, 174, 250, 32, "choices gauge slider",
                                      [kit, shown](ui_defaults& s) {
                                          const double v = static_cast<ui_slider&>(s).uiValue;
                                          for (Handle h : shown)
                                              if (auto* g = kit.world().get<ui_gauge>(h))
                                                  g->uiSetValue = v;
                                      });
    drive.uiMin = 0;
    drive.uiValue = 60;
    // The gauges start at the slider's own 60, so they agree before the first drag. This writes
    // uiValue directly, while the action goes through uiSetValue.
    for (Handle h : shown) kit.world().get<ui_gauge>(h)->uiValue = 60;
}

// ============================================================================ swipe

void swipe(GalleryKit& kit) {
    kit.heading(540, 232, "Swipe detector");
    auto& area = kit.label(540, 254, 250, 90, "Swipe anywhere on the page");
    area.uiControlName = "choices swipe area";
    area.uiDrawBackColor = 1;
    area.uiBackColor = kCard;
    area.uiAlign = 1;
    area.uiAlignV = 1;
    area.uiRadiusX = area.uiRadiusY = 10;
    const Handle label = area.handle();
    auto& s = kit.add<ui_swipe>(0, 0);
    s.uiEventObject = EventObject::of<gallery_controller>();
    s.uiControlName = "choices swipe";
    kit.on("choices swipe", [kit, label](ui_defaults& sender) {
        const auto& d = static_cast<const ui_swipe&>(sender);
        // The flags are tested in this order, so left wins if several are set, and "down" is the
        // answer whenever the other three are clear.
        const char* dir = d.SwipedLeft    ? "left"
                          : d.SwipedRight ? "right"
                          : d.SwipedUp    ? "up"
                                          : "down";
        if (auto* l = kit.world().get<ui_label>(label))
            l->uiTextValue = std::string("Last swipe: ") + dir;
    });
}

}  // namespace

// The parts use none of one another's controls and are placed by fixed coordinates, so a new
// control needs a free spot rather than a certain place in the order. Its name must not start with
// "gallery ", or clearPage would keep its action after the page is gone.
void buildChoicesPage(GalleryKit& kit) {
    checks(kit);
    combobox(kit);
    dialog(kit);
    sliders(kit);
    gauges(kit);
    swipe(kit);
}

}  // namespace tandrel
