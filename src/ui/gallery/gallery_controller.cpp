/*
 * Builds the gallery's pages and routes what their controls report. Page code creates controls
 * through GalleryKit, which stores each action in the controller's table under the control's name;
 * a notification looks the sender's name up there and runs the action. The title, the status line
 * and the two arrow buttons are made once and outlive page turns. The arrows only set pendingPage;
 * the next step then clears the old page, using a mark taken before it was built, and builds the
 * new one.
 */
#include <algorithm>
#include <string>

#include "tandrel/kit/gallery.h"
#include "tandrel/kit/ui_button.h"
#include "tandrel/kit/ui_label.h"

namespace tandrel {

namespace {
constexpr Color kHeadingColor = 8454143;  // light yellow
constexpr Color kInk = 15790320;          // near white
constexpr Color kCharcoal = 3355443;      // dark grey
}  // namespace

// ============================================================================ kit helpers

ui_label& GalleryKit::heading(double x, double y, const std::string& text) {
    ui_label& l = label(x, y, 250, 20, text);
    l.uiTextColor = kHeadingColor;
    l.uiBackColor2 = colors::black;
    l.uiDrawShadows = 1;
    return l;
}

ui_label& GalleryKit::label(double x, double y, double w, double h, const std::string& text) {
    ui_label& l = add<ui_label>(x, y);
    l.uiSetWidth = w;
    l.uiSetHeight = h;
    l.uiTextValue = text;
    l.uiTextColor = kInk;
    world_.notify(l.handle(), ui_defaults::kApplySize, l);
    return l;
}

ui_button& GalleryKit::button(double x, double y, double w, double h, const std::string& text,
                              Action action, std::string name) {
    ui_button& b = add<ui_button>(x, y);
    b.uiSetWidth = w;
    b.uiSetHeight = h;
    world_.notify(b.handle(), ui_defaults::kApplySize, b);
    b.uiTextValue = text;
    b.uiRadiusX = b.uiRadiusY = 10;
    b.uiEventObject = EventObject::of<gallery_controller>();
    b.uiControlName = name.empty() ? "button " + std::to_string(b.handle().serial) : name;
    if (action) on(b.uiControlName, std::move(action));
    return b;
}

void GalleryKit::on(const std::string& name, Action action) {
    // Without a controller the action is dropped; a name already in the table has its action
    // replaced.
    if (gallery_controller* g = world_.first<gallery_controller>())
        g->actions[name] = std::move(action);
}

void GalleryKit::status(const std::string& text) const {
    gallery_controller* g = world_.first<gallery_controller>();
    if (!g) return;
    if (auto* l = world_.get<ui_label>(g->statusLabel)) l->uiTextValue = text;
}

// ============================================================================ controller

void gallery_controller::onCreate() {
    GalleryKit kit(world());
    ui_label& title = kit.label(10, 6, 600, 28, "");
    title.uiFont = 1;
    title.uiTextColor = colors::white;
    title.uiBackColor2 = colors::darkGrey;
    title.uiDrawShadows = 2;
    titleLabel = title.handle();
    ui_label& status = kit.label(10, 452, 780, 24, "");
    status.uiDrawBackColor = 1;
    status.uiBackColor = kCharcoal;
    status.uiRadiusX = status.uiRadiusY = 6;
    statusLabel = status.handle();
    const int pages = static_cast<int>(galleryPages().size());
    kit.button(
        680, 6, 50, 28, "<",
        [this, pages](ui_defaults&) { pendingPage = (page + pages - 1) % pages; },
        "gallery previous");
    kit.button(
        740, 6, 50, 28, ">", [this, pages](ui_defaults&) { pendingPage = (page + 1) % pages; },
        "gallery next");
    buildPage();
}

void gallery_controller::buildPage() {
    const auto& pages = galleryPages();
    if (pages.empty()) return;
    const int n = static_cast<int>(pages.size());
    // Wraps numbers outside the range too, negative ones included: -1 of 3 gives (-1 + 3) % 3 = 2.
    // Setting pendingPage as well keeps onStep from turning the page again.
    page = pendingPage = (page % n + n) % n;
    if (auto* l = world().get<ui_label>(titleLabel))
        l->uiTextValue = "Kit gallery " + std::to_string(page + 1) + "/" +
                         std::to_string(pages.size()) + ": " + pages[page].title;
    // Must be worked out before build runs: serials above the highest one present now mark what
    // the new page adds.
    pageMark_ = 0;
    for (Instance* i : world().instances()) pageMark_ = std::max(pageMark_, i->handle().serial);
    GalleryKit kit(world());
    kit.status("Press, hover and toggle the controls; > turns the page.");
    pages[page].build(kit);
}

void gallery_controller::clearPage() {
    World& w = world();
    const auto& all = w.instances();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i]->alive() && all[i]->handle().serial > pageMark_) all[i]->destroy();
    // rfind at position 0 tests for the prefix, so the arrow buttons keep their actions.
    for (auto it = actions.begin(); it != actions.end();)
        it = it->first.rfind("gallery ", 0) == 0 ? std::next(it) : actions.erase(it);
}

void gallery_controller::onStep() {
    // Turning the page here and not in the arrow's action avoids destroying controls while a
    // notification is still being handled.
    if (pendingPage == page) return;
    clearPage();
    page = pendingPage;
    buildPage();
}

void gallery_controller::onNotify(int /*number*/, Instance& sender) {
    auto* c = World::cast<ui_defaults>(&sender);
    if (!c) return;
    auto it = actions.find(c->uiControlName);
    if (it == actions.end()) return;
    const GalleryKit::Action action = it->second;  // a copy: the action may rewire
    action(*c);
}

}  // namespace tandrel
