#pragma once
// The settings form of a small game made with Tandrel: one room holding a list of themes, a
// combobox of languages, a sound checkbox, a volume slider, a player-name box and a "Save"
// button that asks through a dialog before it writes the settings file. The room places only
// the controller, which builds the form from the settings last saved and hears every report.

#include <string>
#include <vector>

#include "tandrel/runtime/instance.h"
#include "tandrel/runtime/types.h"

namespace tandrel {
class World;
}

namespace settings {

/// What the form edits; the defaults are a first run's.
struct FormValues {
    std::string theme = "Jungle";
    std::string language = "English";
    bool sound = true;
    double volume = 70;  ///< 0 to 100, in steps of 5
    std::string name;

    friend bool operator==(const FormValues&, const FormValues&) = default;
};

/// The choices the list and the combobox offer.
const std::vector<std::string>& themes();
const std::vector<std::string>& languages();

/// The room's controller: every control of the form reports to this type. It keeps `values`
/// as the controls show them (the name box is read when the form is saved) and writes them to
/// the world's settings store, file kFile, once the dialog's "Save" confirms.
class form_controller : public tandrel::Instance {
    TANDREL_TYPE(form_controller, tandrel::Instance)

  public:
    static constexpr const char* kFile = "settings_form.ini";

    FormValues values;
    int saves = 0;  ///< settings files written since the room started

    /// What the settings store holds, each value checked: one that is missing or out of range
    /// reads as its default.
    static FormValues load(tandrel::World& world);

  protected:
    void onCreate() override;
    void onNotify(int number, tandrel::Instance& sender) override;

  private:
    void build();
    void askToSave();
    void save();
    void showStatus(const std::string& text);

    tandrel::Handle nameBox_ = tandrel::noone;
    tandrel::Handle dialog_ = tandrel::noone;
    tandrel::Handle status_ = tandrel::noone;
};

/// The room's name, and the room itself with the controller placed; the world needs the kit's
/// pictures (addKitPictures) before the room starts.
inline constexpr const char* kRoom = "settings";
void addSettingsRoom(tandrel::World& world);

}  // namespace settings
