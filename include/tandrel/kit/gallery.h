#pragma once
// The kit gallery: pages of controls showing their options, one page at a time, with buttons
// to turn the pages. Each folder of the kit builds its pages in a page file of its own here
// (core_pages.cpp, lists_pages.cpp, text_pages.cpp) with the GalleryKit helpers, and lists
// them in galleryPages() (gallery_room.cpp).

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tandrel/runtime/instance.h"
#include "tandrel/runtime/world.h"

namespace tandrel {

class ui_defaults;
class ui_button;
class ui_label;

/// What a page builder uses: creates controls and wires buttons to actions. A small value:
/// actions may keep a copy.
class GalleryKit {
  public:
    /// What a report runs; it receives the control that reported.
    using Action = std::function<void(ui_defaults& sender)>;

    /// A kit for a world that has the gallery controller; it refers to the world, never owns it.
    explicit GalleryKit(World& world) : world_(world) {}
    World& world() const { return world_; }  ///< the world the page is built in

    /// Creates a control of type T at (x, y); the world owns it, and a page change destroys it.
    template <class T>
    T& add(double x, double y) {
        return world_.create<T>(x, y);
    }
    /// A section heading.
    ui_label& heading(double x, double y, const std::string& text);
    /// A label of a given size.
    ui_label& label(double x, double y, double w, double h, const std::string& text);
    /// A plain button of a given size whose completed press runs `action`; its uiControlName
    /// is `name`, or a name of its own when none is given.
    ui_button& button(double x, double y, double w, double h, const std::string& text,
                      Action action, std::string name = {});
    /// Runs `action` for reports from any control named `name` (uiControlName) that reports
    /// to the gallery (uiEventObject: the gallery_controller type or instance). Actions whose
    /// names begin with "gallery " outlive page changes.
    void on(const std::string& name, Action action);
    /// Shows a line in the gallery's status bar.
    void status(const std::string& text) const;

  private:
    World& world_;
};

/// One page of the gallery: its title and the builder that creates its controls.
struct GalleryPage {
    std::string title;                       ///< shown in the title bar after the page number
    std::function<void(GalleryKit&)> build;  ///< creates the page's controls and actions
};

/// Every page, in order.
const std::vector<GalleryPage>& galleryPages();

/// The core kit's first page: labels, buttons, images, a panel, a bubble (core_pages.cpp).
void buildCoreControlsPage(GalleryKit& kit);
/// The core kit's second page: animation requests, effects, panels, bubbles (core_pages.cpp).
void buildCoreEffectsPage(GalleryKit& kit);
/// The lists' page (lists_pages.cpp).
void buildListsPage(GalleryKit& kit);
/// The text controls' page (text_pages.cpp).
void buildTextPage(GalleryKit& kit);
/// The choice, value and gesture controls' page (choices_pages.cpp).
void buildChoicesPage(GalleryKit& kit);

/// Turns the pages: builds the current one, destroys everything made since it was built when
/// the page changes. It receives the reports of the gallery's controls.
class gallery_controller : public Instance {
    TANDREL_TYPE(gallery_controller, Instance)

  public:
    int page = 0;                ///< the page shown, from 0 (galleryPages())
    int pendingPage = 0;         ///< the page asked for; the next step builds it when it differs
    Handle titleLabel = noone;   ///< the title bar's label
    Handle statusLabel = noone;  ///< the status bar's label (GalleryKit::status)
    /// The actions by control name (GalleryKit::on); those of a page go with it.
    std::map<std::string, GalleryKit::Action> actions;

  protected:
    /// Makes the title and status bars and the page buttons, then builds the first page.
    void onCreate() override;
    void onStep() override;  ///< turns to pendingPage
    /// Runs the action of the reporting control's uiControlName, if any.
    void onNotify(int number, Instance& sender) override;

  private:
    void buildPage();
    void clearPage();
    std::uint32_t pageMark_ = 0;  ///< instances newer than this belong to the page
};

/// Adds the "gallery" room: the gallery controller on an 800 x 480 slate. It adds the kit's
/// pictures too, unless the world has them, so any game's world can show the gallery.
void addGalleryRoom(World& world);

}  // namespace tandrel
