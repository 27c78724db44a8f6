#include "tandrel/kit/ui_keyboard.h"

#include <algorithm>
#include <cmath>

#include "tandrel/kit/ui_ani_control.h"
#include "tandrel/kit/ui_button_ani.h"
#include "tandrel/kit/ui_editbox.h"
#include "tandrel/runtime/report_writer.h"
#include "tandrel/runtime/utf8.h"
#include "tandrel/runtime/world.h"
#include "ui/core/pointer_blocks.h"
#include "ui/text/utf8_text.h"

namespace tandrel {

namespace {

constexpr double kDesignWidth = 800;
constexpr double kDesignHeight = 600;
constexpr std::int64_t kCapsLockMicros = 500000;  // two shift presses within this lock it

// Character n of a row, or "" past its end.
std::string charOf(const std::string& row, std::size_t n) {
    const std::size_t from = utf8Offset(row, n);
    return row.substr(from, utf8Offset(row, n + 1) - from);
}

// Sends a control on an eased move to height ty, keeping its x. The move is aimed past ty by
// what the control's move curve falls short, so that it lands on ty: a slide and the slide
// back then cancel exactly, and a slide of a pixel or less does not go the wrong way. A move
// still running (a hide during the slide) ends where it is: beside the new one it would
// write the new one's fields and send it the wrong way.
void slideTo(ui_defaults& c, double ty) {
    c.stopAnimations(ease_kind::move);
    c.uiMoveX = c.x;
    c.uiMoveY = ui_ani_control::moveAim(c.uiEaseMoveType, c.uiEaseMoveDur, c.y, ty);
    c.uiAniMove = 1;
}

}  // namespace

// ============================================================================ queries

ui_editbox* ui_keyboard::focusedEditbox() const {
    Instance* f = world().get(uiFocusID);
    if (!f || &f->type() != &ui_editbox::staticType()) return nullptr;
    // A box that does without the board types with the device's own keyboard: the focus on it
    // has left the board's boxes, so the board goes down rather than show a second keyboard.
    auto* box = static_cast<ui_editbox*>(f);
    return box->uiPopupKeyboard == 1 ? box : nullptr;
}

bool ui_keyboard::ownPart(const ui_defaults& c) const {
    return &c == this || c.uiAnchor == handle();
}

bool ui_keyboard::slides(const ui_defaults& c) const {
    if (ownPart(c)) return false;
    return !(c.uiAnchorPos == 1 && c.anchor() != nullptr);
}

// ============================================================================ steps

void ui_keyboard::onStep() {
    if (initkeys == 1) {
        initkeys = 0;
        layOut();
        return;
    }
    if (uiKeyboardShow == 1) {
        uiKeyboardShow = 0;
        if (!shown_) {
            // The focused box asks every step; after the hide key only a new focus (a press
            // on a box, the same one included) brings the board back.
            if (dismissed_ && uiRefresh == 0) return;
            dismissed_ = false;
            show();
        } else if (ui_editbox* box = focusedEditbox(); box && uiRefresh == 1) {
            // A focused box asks every step, so a focus change between boxes shows up here.
            uiRefresh = 0;
            keepInSight(*box);
        }
        return;
    }
    if (uiKeyboardHide == 1) {
        uiKeyboardHide = 0;
        if (shown_) hide();
        return;
    }
    if (!shown_) return;
    if (uiRefresh == 1) {
        uiRefresh = 0;
        if (ui_editbox* box = focusedEditbox())
            keepInSight(*box);
        else
            hide();
        return;
    }
    // The focused box was destroyed: nothing is left to type into.
    if (!uiFocusID.none() && !world().get(uiFocusID)) hide();
}

void ui_keyboard::onNotify(int number, Instance& sender) {
    ui_defaults::onNotify(number, sender);
    switch (number) {
        case kKeyPressed:
            if (auto* key = World::cast<ui_defaults>(&sender)) keyPressed(*key);
            break;
        case kLayOut:
            layOut();
            break;
        case kHide:
            hide();
            break;
        case kRelabel:
            relabel();
            break;
        case kShow:
            show();
            break;
        case kDestroyKeys:
            destroyKeys();
            break;
        case kReportEnter:
            notifyEventObject(Reach::instanceOrType);
            break;
        default:
            break;
    }
}

// ============================================================================ layout

ui_button_ani& ui_keyboard::makeKey(double kx, double ky, double w, double h, const char* name,
                                    bool special) {
    auto& k = world().create<ui_button_ani>(kx, ky);
    k.uiSetWidth = w;
    k.uiSetHeight = h;
    k.applySizeRequests();
    k.depth = uiSetDepth;
    k.uiEventObject = handle();
    k.uiEventNum = kKeyPressed;
    k.canfocus = 0;
    k.uiEnforceFocus = 0;
    k.uiFont = uiFont;
    k.uiAnchor = handle();
    k.uiControlName = name;
    pointerBlocks(world()).exempt(k);
    k.uiRadiusX = k.uiRadiusY = std::min(8.0, h / 4);
    k.uiBackColor = special ? uiSKeyBackColor : uiKeyBackColor;
    k.uiBackColor2 = special ? uiSKeyBackColor2 : uiKeyBackColor2;
    k.uiTextColor = special ? uiSKeyTextColor : uiKeyTextColor;
    k.uiDownColor = special ? uiSKeyDownColor : uiKeyDownColor;
    if (special) k.uiHoverMode = 0;
    return k;
}

void ui_keyboard::layOut() {
    destroyKeys();
    // The board and its keys type into the focused box over whatever blocks the screen (a
    // modal dialog whose edit box has the focus): no owner's block holds them.
    pointerBlocks(world()).exempt(*this);
    const double sw = uiGUIWidth, sh = uiGUIHeight;
    xfc = sw / kDesignWidth;
    yfc = sh / kDesignHeight;
    boardh = uiKeyboardHeight * yfc;
    boardy = sh - boardh;
    const double keyH = std::trunc(boardh / 5);
    const double row1 = static_cast<double>(utf8Length(uiRow[0]));
    const double keyW =
        std::trunc((sw - uiRowStartX[0] * xfc) / (row1 + 1)) - uiRowSpacingX[0] * xfc;

    x = xStart = 0;
    y = yStart = boardy;
    uiSetWidth = sw;
    uiSetHeight = boardh;
    applySizeRequests();
    depth = uiSetDepth + 1;
    uiVisible = 0;
    uiAlpha = 0;
    shown_ = false;

    const double rowStep = std::trunc(boardh / 4);
    for (int r = 0; r < 4; ++r)
        uiRowStartY[static_cast<std::size_t>(r)] = boardy + r * rowStep + linespacing * yfc;
    for (std::size_t r = 0; r < 3; ++r) {
        const std::size_t n = utf8Length(uiRow[r]);
        for (std::size_t k = 0; k < n; ++k) {
            const double kx = uiRowStartX[r] * xfc + k * (keyW + uiRowSpacingX[r] * xfc);
            auto& key = makeKey(kx, uiRowStartY[r], keyW, keyH, kCharKey, false);
            key.uiTouchKey = 1;
            buttons.push_back(key.handle());
        }
    }
    numkeys = static_cast<int>(buttons.size());

    auto special = [&](double kx, int row, double w, const char* name, const std::string& label,
                       int icon) -> Handle {
        auto& k = makeKey(kx, uiRowStartY[static_cast<std::size_t>(row - 1)], w, keyH, name, true);
        k.uiTextValue = label;
        if (label.empty() && icon >= 0) {
            k.uiButtonSprite = world().pictures().idOf("ui_keyboard_icons");
            k.uiSpriteIndex = icon;
        }
        return k.handle();
    };
    back_key = special(805 * xfc - keyW - 10 * xfc, 1, keyW, kBackKey, uiBackStr, kBackIcon);
    enter_key = special(685 * xfc, 2, 110 * xfc, kEnterKey, uiEnterStr, kEnterIcon);
    shift_key = special(3 * xfc, 3, 110 * xfc, kShiftKey, uiShiftStr, kShiftIcon);
    state_key = special(3 * xfc, 4, 100 * xfc, kStateKey, uiStateStr, -1);
    auto& space = makeKey(150 * xfc, uiRowStartY[3], 500 * xfc, keyH, kCharKey, false);
    space.uiTextValue = " ";
    space_key = space.handle();
    hide_key = special(720 * xfc, 4, 78 * xfc, kHideKey, uiHideStr, kHideIcon);
    if (auto* h = world().get<ui_defaults>(hide_key)) h->uiDrawBackColor = 0;
    relabel();

    y = world().roomHeight() + 10;  // parked below the room, the keys with it
}

void ui_keyboard::destroyKeys() {
    World& w = world();
    for (Handle h : buttons) w.destroy(h);
    for (Handle h : {shift_key, space_key, state_key, back_key, enter_key, hide_key}) w.destroy(h);
    buttons.clear();
    numkeys = 0;
    shift_key = space_key = state_key = back_key = enter_key = hide_key = noone;
}

void ui_keyboard::onDestroy() {
    // Gone while up: the screen slides back and what lay under the board takes presses again.
    if (shown_) hide();
    destroyKeys();
    ui_defaults::onDestroy();
}

void ui_keyboard::onRoomEnd() {
    destroyKeys();
}

void ui_keyboard::relabel() {
    const std::array<std::string, 3>& rows = curState == 1   ? uiRowShift
                                             : curState == 2 ? uiRowAlt
                                                             : uiRow;
    World& w = world();
    std::size_t i = 0;
    for (std::size_t r = 0; r < 3; ++r) {
        const std::size_t n = utf8Length(uiRow[r]);
        for (std::size_t k = 0; k < n && i < buttons.size(); ++k, ++i) {
            auto* key = w.get<ui_defaults>(buttons[i]);
            if (!key) continue;
            key->uiTextValue = cleanUtf8(charOf(rows[r], k), true);
        }
    }
    if (auto* e = w.get<ui_defaults>(enter_key)) e->uiTextValue = uiEnterStr;
    if (auto* s = w.get<ui_defaults>(state_key))
        s->uiTextValue = curState == 2 ? uiStateStrAlt : uiStateStr;
}

// ============================================================================ show and hide

void ui_keyboard::show() {
    World& w = world();
    const double sw = uiGUIWidth;
    slid_.clear();
    guiSlide = 0;
    if (auto* f = w.get<ui_defaults>(uiFocusID)) {
        const double slide = slideFor(*f);
        if (slide > 0) slideScreen(slide);
    }
    blockUnder(Box{0, boardy + guiSlide, sw, boardh});

    uiVisible = 1;
    slideTo(*this, boardy);
    uiFadeOut = 0;
    uiFadeIn = 1;
    shown_ = true;
    if (curState != 1) {
        curState = 0;
        cap_lock = 0;
        if (auto* s = w.get<ui_button_ani>(shift_key)) s->drawpress = 0;
    }
    relabel();
}

void ui_keyboard::hide() {
    World& w = world();
    // Every slid control goes back to its start, however small the slide was.
    for (Handle h : slid_)
        if (auto* c = w.get<ui_defaults>(h)) slideTo(*c, c->yStart);
    slid_.clear();
    guiSlide = 0;
    // Only the board's own blocks end: what a modal dialog or panel, an open list or the
    // caller keeps from the pointer stays so.
    pointerBlocks(w).release(*this);

    slideTo(*this, uiGUIHeight + 10);
    uiFadeIn = 0;
    uiFadeOut = 1;
    shown_ = false;
}

// The focus moved to another edit box while the board is up. The slide stays as it was while
// that box is in sight; one under the board (reached by tab or enter, since the board blocks
// presses there) or slid off the top gets the slide it would have had if it had been first.
void ui_keyboard::keepInSight(const ui_defaults& box) {
    const double top = box.yStart - guiSlide, bottom = top + box.boxHeight() + 50 * yfc;
    if (top >= 0 && bottom <= boardy) return;
    const double slide = std::max(0.0, slideFor(box));
    if (slide == guiSlide) return;
    pointerBlocks(world()).release(*this);
    const double further = slide - guiSlide;
    slideScreen(slide);
    // What lies under the board once the controls have moved, in their positions now.
    blockUnder(Box{0, boardy + further, uiGUIWidth, boardh});
}

double ui_keyboard::slideFor(const ui_defaults& box) const {
    return box.yStart + box.boxHeight() + 50 * yfc - boardy;
}

void ui_keyboard::slideScreen(double slide) {
    slid_.clear();
    guiSlide = slide;
    world().each<ui_defaults>([&](ui_defaults& c) {
        if (!slides(c)) return;
        slideTo(c, c.yStart - guiSlide);
        slid_.push_back(c.handle());
    });
}

void ui_keyboard::blockUnder(const Box& covered) {
    PointerBlocks& blocks = pointerBlocks(world());
    for (Instance* i : world().overlapping(covered, ui_defaults::staticType()))
        if (const auto& c = static_cast<const ui_defaults&>(*i); !ownPart(c))
            blocks.block(*this, c);
}

// ============================================================================ keys

void ui_keyboard::hand(ui_editbox& box, const std::string& press) {
    box.keyboard_press = press;
    world().notify(box.handle(), ui_editbox::kKeyboardPress, *this);
}

void ui_keyboard::keyPressed(const ui_defaults& key) {
    ui_editbox* box = focusedEditbox();
    if (!box) return;
    const std::string& name = key.uiControlName;
    if (name == kCharKey) {
        hand(*box, key.uiTextValue);
        if (curState == 1 && cap_lock == 0) {
            curState = 0;
            relabel();
        }
    } else if (name == kBackKey) {
        hand(*box, ui_editbox::kBack);
    } else if (name == kEnterKey) {
        hand(*box, ui_editbox::kEnter);
        world().notify(handle(), kReportEnter, *this);
    } else if (name == kShiftKey) {
        const std::int64_t now = world().clock().micros();
        if (now - last_stime < kCapsLockMicros) {
            cap_lock = 1;
            curState = 0;
        } else {
            cap_lock = 0;
            last_stime = now;
        }
        curState = curState == 0 ? 1 : 0;
        relabel();
    } else if (name == kStateKey) {
        curState = curState != 2 ? 2 : cap_lock == 1 ? 1 : 0;
        relabel();
    } else if (name == kHideKey) {
        hide();
        dismissed_ = true;
        uiRefresh = 0;
    }
}

// ============================================================================ drawing

void ui_keyboard::onDraw(Canvas& canvas) {
    ui_defaults::onDraw(canvas);
    if (drawsNothing()) return;
    if (uiDrawBackColor == 1) {
        if (uiBackColor2 == 0) uiBackColor2 = uiBackColor;
        const Box b = box();
        canvas.roundRect(b.left, b.top, b.right(), b.bottom(), uiRadiusX, uiRadiusY, uiBackColor,
                         uiBackColor2, uiDrawOutline == 1);
    }
    if (cap_lock == 1)
        if (auto* s = world().get<ui_button_ani>(shift_key)) s->drawpress = 1;
}

void ui_keyboard::report(ReportWriter& out) const {
    ui_defaults::report(out);
    out.add("curState", static_cast<double>(curState));
    out.add("cap_lock", static_cast<double>(cap_lock));
    out.add("guiSlide", guiSlide);
    out.add("shown", shown_ ? 1.0 : 0.0);
}

}  // namespace tandrel
