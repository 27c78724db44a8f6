// The lists' gallery page: the listbox from items, from a wrapped memo, rolling credits and
// with a row routine; the extended listbox with rows of their own heights; a snapping strip of
// pictures and a carousel.

#include <string>
#include <vector>

#include "tandrel/kit/gallery.h"
#include "tandrel/kit/ui_label.h"
#include "tandrel/kit/ui_listbox.h"
#include "tandrel/kit/ui_listbox_ext.h"
#include "tandrel/kit/ui_listbox_horz.h"

namespace tandrel {

namespace {

constexpr Color kPaper = 15790320;
constexpr Color kSlate = 5263440;
constexpr Color kTeal = 9868800;
constexpr Color kGold = 3381759;

// The text contains the cases it describes: a bare hash, an escaped one (the doubled backslash in
// the source leaves a single one in the string), two line breaks in a row and a word of 42
// letters.
const char* const kMemo =
    "Tandrel's lists wrap a long text into rows at its spaces.#A hash ends a row, while a "
    "backslash before it keeps a plain \\# in the text.\n\nTwo line breaks leave an empty row. "
    "Drag the rows, fling them, or turn the wheel; pull past either end and they spring back. "
    "Averyveryverylongwordthatcannotfitononerow stands on a row of its own and is cut when "
    "drawn. The end.";

// An empty string still takes a row, which sets the groups apart. Items set directly do not pass
// through wordWrap, so the longer credit is split by hand into "Rows, flings" and "and springs".
const char* const kCredits[] = {
    "Tandrel",     "", "Design",   "The vine crew", "", "Code",       "Rows, flings",
    "and springs", "", "Pictures", "Drawn by code", "", "Thanks for", "playing!"};

// Places a list, sizes it and wires its picks to the status bar.
template <class T>
T& placeList(GalleryKit& kit, double x, double y, double w, double h, const std::string& name,
             const std::string& title) {
    T& l = kit.add<T>(x, y);
    l.uiSetWidth = w;
    l.uiSetHeight = h;
    l.applySizeRequests();
    l.uiTextLabel = title;
    l.uiControlName = name;
    l.uiEventObject = EventObject::of<gallery_controller>();
    // The handler runs on later picks, when this function's parameters are gone, so it captures
    // kit and name by value.
    kit.on(name, [kit, name](ui_defaults& s) {
        // The cast is unchecked: placeList may only be used with types derived from ScrollList.
        auto& list = static_cast<ScrollList&>(s);
        // The index can lie outside items. A tap on an empty list makes endDrag clamp the row to 0
        // and still report it, so the status then shows row 0 with an empty text instead of
        // reading past the end.
        const int i = list.itemindex;
        const std::string row =
            i >= 0 && i < static_cast<int>(list.items.size()) ? list.items[i] : "";
        kit.status(name + ": picked row " + std::to_string(i) + " \"" + row + "\"");
    });
    return l;
}

std::vector<std::string> fruit() {
    return {"Apple",  "Banana",      "Cherry", "Damson",    "Elderberry", "Fig",
            "Grape",  "Huckleberry", "Kiwi",   "Lemon",     "Mango",      "Nectarine",
            "Orange", "Papaya",      "Quince", "Raspberry", "Strawberry", "Tangerine"};
}

// Two columns of two lists, with gaps of 10 across (10 + 185 + 10 = 205) and 8 down (44 + 196 + 8
// = 248).
void listboxes(GalleryKit& kit) {
    auto& items = placeList<ui_listbox>(kit, 10, 44, 185, 196, "Items", "Items");
    items.items = fruit();
    items.uiShowArrows = 1;
    // Cherry starts out picked. Writing itemindex directly does not go through reportPick, so no
    // event is sent for it.
    items.itemindex = 2;

    auto& credits = placeList<ui_listbox>(kit, 10, 248, 185, 196, "Credits", "Credits");
    credits.items.assign(std::begin(kCredits), std::end(kCredits));
    // While nothing is dragged, onStep takes 0.6 off drawy, which is 18 pixels a second at 30
    // steps a second, and begins again at 0 once bottomline is reached.
    credits.uiCredits = 1;
    credits.uiAlign = 1;
    credits.uiDrawLines = 0;
    credits.uiBackColor = 2105376;
    credits.uiTextColor = kGold;

    auto& memo = placeList<ui_listbox>(kit, 205, 44, 185, 196, "Memo", "uiMemo");
    // The rows do not exist yet at this point: onStep finds the memo non-empty and has wrapMemo
    // move the text out and wrap it to the box width. The emptied field keeps later steps from
    // wrapping it again.
    memo.uiMemo = kMemo;
    memo.uiBackColor = kPaper;
    memo.uiDrawSquare = 1;

    auto& custom = placeList<ui_listbox>(kit, 205, 248, 185, 196, "Routine", "Row routine");
    custom.items = fruit();
    custom.uiBorderBackColor = kTeal;
    custom.uiCustomDrawScript = [](ui_listbox& l, int i, double left, double top, double th) {
        Canvas& c = l.world().canvas();
        // The colour steps with the row: row 2 gives 0x204080 + 0x1a340e = 0x3a748e. The last
        // fruit, row 17, gives 0xfefaf7, just within 24 bits; from row 18 on the mask cuts off the
        // overflow.
        const Color swatch = static_cast<Color>(0x204080 + i * 0x0d1a07) & 0xffffff;
        if (i == l.itemindex)
            c.rect(left + 2, top, left + l.boxWidth() - 2, top + th, kTeal, false);
        // Both sides come to th - 6, which makes the swatch a circle; the text starts 8 to the
        // right of it.
        c.ellipse(left + 8, top + 4, left + th + 2, top + th - 2, colors::white, swatch, false);
        TextStyle style;
        style.color = i == l.itemindex ? colors::white : colors::black;
        c.text(left + th + 10, top + 2, l.items[static_cast<std::size_t>(i)], style);
    };
}

void extended(GalleryKit& kit) {
    auto& ext = placeList<ui_listbox_ext>(kit, 400, 65, 190, 175, "Extended", "Extended");
    ext.uiMemo = kMemo;
    ext.uiBackColor = kPaper;
    // Every third row is a tall card: rows of their own heights.
    ext.uiCustomDrawScript = [](ui_listbox_ext& l, int i, double left, double top, double th,
                                double width, const std::string& text, int selected) {
        Canvas& c = l.world().canvas();
        // With th at 20 a card is 46 high, enough for its heading and the item's text below, and a
        // plain row is 20. The routine returns this height, so it has to match what is drawn.
        const double h = i % 3 == 0 ? 2 * th + 6 : th;
        // Being picked outranks being a card, so a picked card turns blue as well.
        const Color back = selected ? colors::blue : i % 3 == 0 ? 13434828 : kPaper;
        // The fill stops one short of top + h, where the separating line is drawn.
        c.rect(left + 1, top, left + width, top + h - 1, back, false);
        TextStyle style;
        style.color = selected ? colors::white : colors::black;
        if (i % 3 == 0) {
            style.font = 1;
            // Rows 0, 3 and 6 become cards 1, 2 and 3.
            c.text(left + 6, top + 2, "Card " + std::to_string(i / 3 + 1), style);
            // The heading's font is set back here, or the item's text would be drawn in font 1
            // too.
            style.font = 0;
            c.text(left + 6, top + th + 4, text, style);
        } else {
            c.text(left + 6, top + 2, text, style);
        }
        c.line(left, top + h, left + width, top + h, 1, colors::grey);
        return h;
    };
    auto& note = kit.label(600, 44, 190, 196,
                           "Drag, fling or turn the wheel over a list; tap a row to pick it. "
                           "Pull past an end and the rows spring back.");
    note.uiDrawBackColor = 1;
    note.uiBackColor = kSlate;
    note.uiRadiusX = note.uiRadiusY = 8;
}

void strips(GalleryKit& kit) {
    World& w = kit.world();
    // The ids are looked up by name, so the kit's pictures have to be in the bank before this page
    // is built; addGalleryRoom sees to that.
    const std::vector<ImageId> pictures = {
        w.pictures().idOf("ui_icon_star"), w.pictures().idOf("ui_icon_heart"),
        w.pictures().idOf("ui_icon_play"), w.pictures().idOf("ui_image")};
    const char* names[] = {"Star", "Heart", "Play", "Hills"};
    // Clears and refills items and sprites together, so that both keep the same length and index i
    // means the same entry in each. With i = 5 the entry is "Heart 6" with the heart picture. The
    // names and pictures arrays must stay in the same order, four each.
    auto fill = [&](ui_listbox_horz& l, int n) {
        l.items.clear();
        l.sprites.clear();
        for (int i = 0; i < n; ++i) {
            // The std::string in the middle is needed: names[i % 4] is a plain pointer, and +
            // cannot join two of those.
            l.items.push_back(names[i % 4] + std::string(" ") + std::to_string(i + 1));
            l.sprites.push_back(pictures[static_cast<std::size_t>(i % 4)]);
        }
    };
    auto& snap = placeList<ui_listbox_horz>(kit, 400, 270, 390, 78, "Strip", "Snap to items");
    fill(snap, 16);
    // Sixteen items of 90 make 1440, far more than the 390 of the box, so there is plenty to
    // scroll.
    snap.uiItemWidth = 90;
    snap.uiSnapLeft = 1;
    snap.uiSpriteScale = 0.75;
    snap.uiBackColor = kPaper;

    auto& carousel =
        placeList<ui_listbox_horz>(kit, 400, 372, 390, 72, "Carousel", "Carousel: picks itself");
    fill(carousel, 12);
    carousel.uiItemWidth = 130;
    carousel.uiAutoSelect = 1;
    carousel.uiSnapLeft = 1;
    // The margin equals one item width, and the box of 390 is three of them, so these numbers
    // should change together.
    carousel.uiLeftMargin = 130;
    carousel.uiSpriteAlign = 0;
    carousel.uiSpriteAlignV = 1;
    carousel.uiAlign = 2;
    carousel.uiAlignV = 1;
    carousel.uiBackColor = 13427400;
}

}  // namespace

// The parts are kept apart by their coordinates alone: listboxes fills x 10 to 390, extended the
// right half down to y 240, and strips the right half from y 270.
void buildListsPage(GalleryKit& kit) {
    listboxes(kit);
    extended(kit);
    strips(kit);
}

}  // namespace tandrel
