#include "tandrel/kit/ui_defaults.h"

#include "tandrel/kit/click_routines.h"
#include "tandrel/kit/ui_ani_control.h"
#include "tandrel/runtime/misuse.h"
#include "tandrel/runtime/report_writer.h"
#include "tandrel/runtime/world.h"
#include "ui/core/pointer_blocks.h"

namespace tandrel {

namespace {

// Focus clearing asks one question per press, "is the pointer inside any control's box?",
// and clears every control at most once; this keeps a press among n controls linear.
struct FocusPress {
    std::int64_t frame = -1;
    bool insideAny = false;
    bool cleared = false;
};

// What every control knows of the focus: who holds it (no one: noone), none of them focused
// yet, and a change to look at.
void tellFocus(World& w, Handle holder) {
    w.each<ui_defaults>([holder](ui_defaults& c) {
        c.uiFocusID = holder;
        c.isFocused = 0;
        c.uiRefresh = 1;
    });
}

}  // namespace

HAlign hAlignOf(int align) {
    return align == 1 ? HAlign::center : align == 2 ? HAlign::right : HAlign::left;
}

VAlign vAlignOf(int align) {
    return align == 1 ? VAlign::middle : align == 2 ? VAlign::bottom : VAlign::top;
}

// ============================================================================ creation

void ui_defaults::onCreate() {
    // Without its base picture a control has no box and never hears the pointer. A world with
    // no pictures at all (a logic test) is fine; one that has pictures but not this one names
    // it wrong or forgot to add it.
    // A control that has no box by design (the swipe detector) names no picture.
    const char* name = baseImageName();
    sprite = name ? world().pictures().idOf(name) : noImage;
    TANDREL_MISUSE_CHECK(!name || sprite != noImage || world().pictures().count() == 0,
                         "no base picture");
    uiOrigXscale = imageXscale;
    uiOrigYscale = imageYscale;
    const Box b = box();
    uiOrigWidth = b.width;
    uiOrigHeight = b.height;
    uiCurHeight = b.height;
    uiGUIWidth = world().roomWidth();
    uiGUIHeight = world().roomHeight();
    world().canvas().setCirclePrecision(32);
}

void ui_defaults::setBaseImage(ImageId image) {
    // An image the bank does not have gives no box, as no image does.
    TANDREL_MISUSE_CHECK(image == noImage || world().pictures().find(image),
                         "a base image not in the world's pictures");
    sprite = image;
    const Box b = box();
    uiOrigWidth = b.width;
    uiOrigHeight = b.height;
    uiCurHeight = b.height;
}

void ui_defaults::onDestroy() {
    stopAnimations();
    // Gone as an owner of the screen (a modal panel, say), its blocks end with it.
    pointerBlocks(world()).forget(*this);
}

ui_defaults* ui_defaults::anchor() const {
    if (uiAnchor.none()) return nullptr;
    ui_defaults* a = world().get<ui_defaults>(uiAnchor);
    return a == this ? nullptr : a;
}

bool ui_defaults::blocked() const {
    return uiMouseHandle == 0 || pointerBlocks(world()).held(*this);
}

// ============================================================================ focus

void ui_defaults::onPointerPress() {
    takeFocus();
}

void ui_defaults::takeFocus() {
    if (inForm == 0 || canfocus == 0) return;
    if (!takesPointer()) return;
    focusHere();
}

void ui_defaults::focusHere() {
    tellFocus(world(), handle());
    isFocused = 1;
}

void ui_defaults::onGlobalPress() {
    if (inForm == 0 || canfocus == 0) return;
    World& w = world();
    FocusPress& press = w.state<FocusPress>();
    if (press.frame != w.frameCount()) {
        press.frame = w.frameCount();
        press.cleared = false;
        const double px = w.input().pointerX(), py = w.input().pointerY();
        press.insideAny = w.instanceAt(px, py, ui_defaults::staticType()) != nullptr;
    }
    if (press.insideAny || press.cleared) return;
    press.cleared = true;
    tellFocus(w, noone);
}

// ============================================================================ event protocol

void ui_defaults::notifyEventObject(Reach reach) {
    if (uiEventObject.none() || uiEventNum < 0) return;
    World& w = world();
    if (const TypeInfo* t = uiEventObject.type()) {
        w.notifyType(*t, uiEventNum, *this);
    } else if (reach == Reach::instanceOrType) {
        w.notify(uiEventObject.instance(), uiEventNum, *this);
    }
}

void ui_defaults::clickSound() {
    soundindex = 1;
    world().notify(handle(), kClickSound, *this);
}

void ui_defaults::onNotify(int number, Instance& /*sender*/) {
    switch (number) {
        case kClickSound:
            if (uiClickSound == -1) return;
            if (uiCallBackSound == 0) {
                if (soundindex != 1) return;
                // As with base pictures, a world without sounds (a logic test) plays any number
                // to its fake.
                const int sounds = world().sounds().count();
                const bool known = sounds == 0 || (uiClickSound >= 0 && uiClickSound < sounds);
                TANDREL_MISUSE_CHECK(known, "a click sound not in the world's sounds");
                if (known) world().sound().play(uiClickSound, 1, false);
            } else if (uiCallBackSound == 1) {
                clickRoutines(world()).call(uiClickSound, *this, soundindex);
            }
            return;
        case kApplySize:
            applySizeRequests();
            return;
        case kStartAnimation:
            startAnimationFromRequest();
            return;
        default:
            return;
    }
}

void ui_defaults::applySizeRequests() {
    // A control without a base image has no size to scale: the request is dropped.
    if (uiSetWidth != -1) {
        const double base = spriteWidth();
        if (base > 0) {
            uiOrigXscale = uiSetWidth / base;
            uiOrigWidth = uiSetWidth;
            imageXscale = uiOrigXscale;
        }
        uiSetWidth = -1;
    }
    if (uiSetHeight != -1) {
        const double base = spriteHeight();
        if (base > 0) {
            uiOrigYscale = uiSetHeight / base;
            uiOrigHeight = uiSetHeight;
            uiCurHeight = uiSetHeight;
            imageYscale = uiOrigYscale;
        }
        uiSetHeight = -1;
    }
}

// ============================================================================ animations

void ui_defaults::startAnimation(int kind, int curve, double duration) {
    // A controller of no kind would run its whole duration and change nothing.
    const bool known =
        kind == ease_kind::move || (kind >= ease_kind::pulse && kind <= ease_kind::hoverZoomOut);
    TANDREL_MISUSE_CHECK(known, "an animation kind that does not exist");
    if (!known) return;
    EaseKind = kind;
    uiEaseType = curve;
    uiEaseDur = duration;
    world().notify(handle(), kStartAnimation, *this);
}

void ui_defaults::startAnimationFromRequest() {
    ui_ani_control& a = world().create<ui_ani_control>(x, y);
    a.EaseKind = EaseKind;
    a.EaseControl = handle();
    a.EaseType = uiEaseType;
    a.EaseCurTime = uiEaseCurTime;
    a.EaseStart = uiEaseStart;
    a.EaseEnd = uiEaseEnd;
    a.EaseDur = uiEaseDur;
    a.EaseCurValue = uiEaseCurValue;
    a.depth = depth - 1;
    a.StartEase = 1;
    // Finished one-shot controllers leave stale handles behind; drop them now and then.
    if (animations_.size() >= 8)
        std::erase_if(animations_, [this](Handle h) { return world().get(h) == nullptr; });
    animations_.push_back(a.handle());
}

void ui_defaults::stopAnimations() {
    World& w = world();
    for (Handle h : animations_)
        if (auto* a = w.get<ui_ani_control>(h); a && a->EaseControl == handle()) a->destroy();
    animations_.clear();
}

void ui_defaults::stopAnimations(int kind) {
    World& w = world();
    for (Handle h : animations_)
        if (auto* a = w.get<ui_ani_control>(h);
            a && a->EaseControl == handle() && a->EaseKind == kind)
            a->destroy();
}

// ============================================================================ report

void ui_defaults::report(ReportWriter& out) const {
    Instance::report(out);
    out.add("uiControlName", uiControlName);
    out.add("uiTextValue", uiTextValue);
    out.add("uiVisible", static_cast<double>(uiVisible));
    out.add("uiEnabled", static_cast<double>(uiEnabled));
    out.add("uiAlpha", uiAlpha);
}

}  // namespace tandrel
