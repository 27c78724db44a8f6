// The core kit's gallery pages: every control of ui/core with its options.

#include <string>

#include "tandrel/kit/gallery.h"
#include "tandrel/kit/show_msg.h"
#include "tandrel/kit/ui_bubble.h"
#include "tandrel/kit/ui_button.h"
#include "tandrel/kit/ui_button_ani.h"
#include "tandrel/kit/ui_image.h"
#include "tandrel/kit/ui_label.h"
#include "tandrel/kit/ui_panel.h"

namespace tandrel {

namespace {

constexpr Color kPaper = 15790320;  // near white
constexpr Color kTeal = 9868800;
constexpr Color kPlum = 8388736;
constexpr Color kCharcoal = 3355443;  // dark grey
constexpr Color kLightGreen = 8454016;
constexpr Color kLightBlue = 16744576;  // periwinkle
constexpr Color kDimGrey = 5263440;
constexpr Color kDimTint = 6316128;  // grey, darkens an image's colours
constexpr Color kDarkTeal = 5263360;
constexpr Color kSalmon = 8421631;
constexpr Color kSmoke = 3947580;   // dark grey
constexpr Color kSoot = 2631720;    // near black
constexpr Color kCream = 13434879;  // pale yellow
constexpr Color kDeepBlue = 6697728;
constexpr Color kMidBlue = 13395456;

ImageId picture(GalleryKit& kit, const char* name) {
    return kit.world().pictures().idOf(name);
}

void resize(ui_defaults& c, double w, double h) {
    c.uiSetWidth = w;
    c.uiSetHeight = h;
    c.applySizeRequests();
}

// An animated button that reports to the gallery; its uiControlName is `name`, or a name of
// its own when none is given.
ui_button_ani& aniButton(GalleryKit& kit, double x, double y, double w, double h,
                         const std::string& text, GalleryKit::Action action,
                         std::string name = {}) {
    auto& b = kit.add<ui_button_ani>(x, y);
    resize(b, w, h);
    b.uiTextValue = text;
    b.uiRadiusX = b.uiRadiusY = 10;
    b.uiEventObject = EventObject::of<gallery_controller>();
    // The handle's serial keeps unnamed buttons apart, giving names such as "ani 57"; a shared
    // name would let a later on() replace an earlier button's action.
    b.uiControlName = name.empty() ? "ani " + std::to_string(b.handle().serial) : name;
    // Unlike kit.button, which skips an empty action, this always registers one, so callers must
    // pass something that can be called: the controller runs whatever it finds under the name.
    kit.on(b.uiControlName, std::move(action));
    return b;
}

// The picture is square: size serves for width and height. No event object or control name is set,
// so an image reports nothing to the gallery until its caller adds both, as animatedButtons does
// for its star.
ui_image& image(GalleryKit& kit, double x, double y, double size, const char* sprite) {
    auto& i = kit.add<ui_image>(x, y);
    resize(i, size, size);
    i.uiSprite = picture(kit, sprite);
    return i;
}

// The sender must be a control built on PushButtonBase, as the cast is not checked at run time.
// Any state other than 1 reads as "up". panelDemo compares the result with "down", so changing the
// words here changes what its buttons do.
std::string stateText(const ui_defaults& sender) {
    return static_cast<const PushButtonBase&>(sender).uiButtonState == 1 ? "down" : "up";
}

// ============================================================================ labels

void labels(GalleryKit& kit) {
    kit.heading(10, 42, "Labels");
    auto& wrap =
        kit.label(10, 64, 250, 50, "Word wrap: a text too long for one line wraps at its spaces.");
    wrap.uiDrawBackColor = 1;
    wrap.uiBackColor = kPaper;
    wrap.uiTextColor = colors::black;
    wrap.uiRadiusX = wrap.uiRadiusY = 8;

    // The C++ literal holds a single backslash, so the label receives \#1 and shows that an
    // escaped # is kept while the bare one splits the text into two lines.
    auto& hash = kit.label(10, 118, 250, 48, "Line one#line two: \\#1 stays");
    hash.uiDrawBackColor = 1;
    hash.uiBackColor = kCharcoal;

    auto& outline = kit.label(10, 170, 250, 34, "Outlines 2");
    outline.uiFont = 1;
    outline.uiTextColor = colors::navy;
    outline.uiBackColor2 = colors::white;
    outline.uiDrawOutlines = 2;

    auto& shadow = kit.label(10, 206, 250, 34, "Shadow 3");
    shadow.uiFont = 1;
    shadow.uiTextColor = colors::white;
    shadow.uiBackColor2 = colors::black;
    shadow.uiDrawShadows = 3;

    auto& pulse = kit.label(10, 244, 120, 34, "Pulse");
    pulse.uiFont = 1;
    pulse.uiAlign = 1;
    pulse.uiAnimated = 1;
    pulse.uiPulse = 0.15;
    pulse.uiTextColor = colors::yellow;

    auto& jello = kit.label(140, 244, 120, 34, "Jello");
    jello.uiFont = 1;
    jello.uiAlign = 1;
    jello.uiAnimated = 1;
    jello.uiPulse = 0.2;
    jello.uiPulseJello = 1;
    jello.uiTextColor = kLightGreen;

    auto& wobble = kit.label(10, 282, 250, 32, "Wobble");
    wobble.uiFont = 1;
    wobble.uiAlign = 1;
    wobble.uiAnimated = 1;
    wobble.uiWobble = 8;
    wobble.uiTextColor = kLightBlue;
    wobble.uiBackColor2 = colors::black;
    wobble.uiDrawOutlines = 1;

    auto& right = kit.label(10, 318, 250, 24, "Right aligned");
    right.uiAlign = 2;
    right.uiDrawBackColor = 1;
    right.uiBackColor = kDimGrey;
    right.uiRadiusX = right.uiRadiusY = 6;

    // The base control itself, drawing its base image, with sparkle and glow.
    kit.heading(10, 346, "Base control: sparkle, glow");
    auto& base = kit.add<ui_defaults>(10, 370);
    resize(base, 250, 40);
    base.uiDrawSelf = 1;
    base.uiAnimated = 1;
    base.uiSparkle = 4;
    base.uiGlowing = 0.7;
    base.uiEaseDur = 40;
    base.imageBlend = kDimTint;  // a darker tint, so the additive glow shows
    // The caption lies on exactly the same rectangle as the base control, so its depth of -1 is
    // needed to keep the text in front.
    auto& caption = kit.label(10, 370, 250, 40, "uiDrawSelf, uiSparkle, uiGlowing");
    caption.uiTextColor = colors::white;
    caption.uiAlign = 1;
    caption.depth = -1;
}

// ============================================================================ buttons

void buttons(GalleryKit& kit) {
    kit.heading(275, 42, "Buttons");
    kit.button(
        275, 64, 120, 40, "Push", [kit](ui_defaults&) { kit.status("Push: pressed"); }, "push");
    auto& toggle = kit.button(405, 64, 120, 40, "Toggle",
                              [kit](ui_defaults& s) { kit.status("Toggle: " + stateText(s)); });
    toggle.uiIsToggle = 1;

    const char* names[] = {"A", "B", "C"};
    // Three buttons of 80 at steps of 85 start at x 275, 360 and 445 and end at 525. They share
    // group 1 and an action that tells them apart by the sender's text. A alone starts down, so
    // the group opens with one choice made.
    for (int i = 0; i < 3; ++i) {
        auto& r = kit.button(
            275 + i * 85, 114, 80, 40, names[i],
            [kit](ui_defaults& s) { kit.status("Radio group: " + s.uiTextValue + " is down"); },
            std::string("radio ") + names[i]);
        r.uiButtonGroup = 1;
        r.uiButtonState = i == 0 ? 1 : 0;
    }

    auto& flash = kit.button(275, 164, 120, 40, "Flash", [kit](ui_defaults&) {
        kit.status("Flash: reported a third of a second after the release");
    });
    flash.uiPressFlash = 1;
    // With nullptr no action is registered, so a notification from this button would find nothing
    // in the controller and be ignored; the Disabled button below is made the same way.
    auto& locked = kit.button(405, 164, 120, 40, "Locked", nullptr);
    locked.uiButtonLocked = 1;
    locked.uiBackColor = colors::darkGrey;
    locked.uiBackColor2 = colors::grey;

    auto& outline = kit.button(275, 214, 120, 40, "Outline",
                               [kit](ui_defaults&) { kit.status("Outline: pressed"); });
    outline.uiDrawOutline = 1;
    outline.uiBackColor = colors::white;
    auto& icon = kit.button(405, 214, 120, 40, "Star",
                            [kit](ui_defaults&) { kit.status("Image button: pressed"); });
    icon.uiButtonSprite = picture(kit, "ui_icon_star");
    icon.uiSpriteAlign = 2;
    icon.uiAlign = 0;
    icon.uiBackColor = kTeal;
    icon.uiBackColor2 = kDarkTeal;

    auto& disabled = kit.button(275, 264, 250, 34, "Disabled", nullptr);
    disabled.uiEnabled = 0;
}

// ============================================================================ animated buttons

void animatedButtons(GalleryKit& kit) {
    kit.heading(540, 42, "Animated buttons");
    const char* hover[] = {"Hover 1", "Hover 2", "Hover 3"};
    for (int mode = 1; mode <= 3; ++mode) {
        // Modes 1 and 2 stand side by side at y 64 and mode 3 goes below at (540, 114), which
        // leaves (670, 114) for the Down button.
        const double x = mode == 2 ? 670 : 540, y = mode == 3 ? 114 : 64;
        auto& b = aniButton(kit, x, y, 120, 40, hover[mode - 1],
                            [kit](ui_defaults& s) { kit.status(s.uiTextValue + ": pressed"); });
        b.uiHoverMode = mode;
        b.uiButtonSprite = picture(kit, "ui_icon_play");
        b.uiSpriteAlign = 0;
        b.uiTextFixedX = 76;
        b.uiBackColor = kPlum;
        b.uiBackColor2 = colors::magenta;
    }
    auto& down = aniButton(kit, 670, 114, 120, 40, "Down",
                           [kit](ui_defaults&) { kit.status("Down image: pressed"); });
    down.uiButtonSprite = picture(kit, "ui_icon_star");
    down.uiButtonSpriteDown = picture(kit, "ui_icon_star_down");
    down.uiSpriteAlign = 0;
    down.uiTextFixedX = 76;

    const char* keys[] = {"Q", "W", "E"};
    // Keys 44 wide at steps of 50 stand at x 540, 590 and 640, leaving gaps of 6. Their names,
    // such as "key Q", are also the keys of the action table, so a letter must not occur twice.
    for (int i = 0; i < 3; ++i) {
        auto& k = aniButton(
            kit, 540 + i * 50, 178, 44, 44, keys[i],
            [kit](ui_defaults& s) { kit.status("Key " + s.uiTextValue); },
            std::string("key ") + keys[i]);
        k.uiFont = 1;
        k.uiTouchKey = 1;
        k.uiRadiusX = k.uiRadiusY = 8;
    }
    auto& wobble = aniButton(kit, 690, 178, 100, 44, "Wobble",
                             [kit](ui_defaults&) { kit.status("Wobble: pressed"); });
    wobble.uiButtonSprite = picture(kit, "ui_icon_heart");
    wobble.uiSpriteAlign = 0;
    wobble.uiTextFixedX = 56;
    wobble.uiAnimated = 1;
    wobble.uiWobble = 10;

    kit.heading(540, 232, "Images");
    auto& jello = image(kit, 540, 256, 64, "ui_image");
    jello.uiAnimated = 1;
    jello.uiPulse = 0.15;
    jello.uiPulseJello = 1;
    auto& star = image(kit, 620, 256, 64, "ui_icon_star");
    star.uiIsToggle = 1;
    star.uiBackColor = kSalmon;
    // image() links its control to nothing, so all three links are made by hand: the object to
    // tell, the control's name, and an action stored under that same name.
    star.uiEventObject = EventObject::of<gallery_controller>();
    star.uiControlName = "image toggle";
    kit.on("image toggle", [kit](ui_defaults& s) { kit.status("Image toggle: " + stateText(s)); });
    auto& heart = image(kit, 700, 256, 64, "ui_icon_heart");
    heart.uiAnimated = 1;
    heart.uiWobble = 12;
    heart.uiPulse = 0.08;
}

// ============================================================================ panel and bubble

void panelAndBubble(GalleryKit& kit) {
    kit.heading(275, 310, "Panel and bubble");
    auto& panel = kit.add<ui_panel>(275, 332);
    resize(panel, 250, 110);
    panel.uiBackColor = kSmoke;
    panel.uiBackColor2 = kSoot;
    auto& text = kit.label(285, 340, 230, 40, "A panel with anchored children");
    // Children are given page coordinates inside the panel's rectangle, x 275 to 525 and y 332 to
    // 442, and then tied to it by handle, so the panel has to exist first.
    text.uiAnchor = panel.handle();
    text.uiTextColor = colors::white;
    auto& bubbleButton = aniButton(kit, 285, 388, 110, 40, "Bubble", [kit](ui_defaults&) {
        // Each press makes another message. It is created after the page was marked, so turning
        // the page destroys it with the rest.
        show_msg(kit.world(), 0, "A message bubble: tap it to close it.", colors::black, 0, 1,
                 colors::white, 1, 150, 440);
        kit.status("show_msg at (150, 440)");
    });
    bubbleButton.uiAnchor = panel.handle();
    auto& img = image(kit, 455, 378, 56, "ui_icon_play");
    img.uiAnchor = panel.handle();

    auto& hint = kit.add<ui_bubble>(560, 330);
    resize(hint, 230, 70);
    hint.uiBubbleWidth = 230;  // the width every layout of the bubble comes back to
    hint.uiControlName = "hint bubble";
    hint.uiBubblePos = 1;
    // The hint is part of the page and nothing here would make it again, so closing by itself and
    // closing on a press are both switched off.
    hint.uiAutoDestroy = 0;
    hint.uiKillPress = 0;
    hint.uiBackColor = kCream;
    hint.uiTextValue = "A bubble below and right of its point";
}

// ============================================================================ page 2

void requests(GalleryKit& kit, ui_image& target) {
    kit.heading(10, 42, "Requests on the image");
    // The actions outlive this call, so they hold the image's handle and look it up on each press
    // instead of keeping the reference.
    const Handle t = target.handle();
    // Capturing this reference as &w binds to the World itself, not to the local name, so it stays
    // valid after the return for as long as the World lives.
    World& w = kit.world();
    // Pairs a button's text with what it asks of the image. apply is a plain function pointer, so
    // the lambdas in the list must capture nothing and work on the image they are given.
    struct Request {
        const char* text;
        void (*apply)(ui_image&);
    };
    const Request list[] = {
        {"Pop up", [](ui_image& i) { i.uiPopUp = 1; }},
        {"Pop down", [](ui_image& i) { i.uiPopDown = 1; }},
        {"Fade in", [](ui_image& i) { i.uiFadeIn = 1; }},
        {"Fade out", [](ui_image& i) { i.uiFadeOut = 1; }},
        {"Zoom out", [](ui_image& i) { i.uiZoomOut = 1; }},
        {"Zoom in", [](ui_image& i) { i.uiZoomIn = 1; }},
        {"Move",
         [](ui_image& i) {
             // x decides the direction: from its start at 280 the image goes to 400, and the next
             // press, finding x at 400, sends it back. The y target is set to the current y so
             // that the path stays level.
             i.uiMoveX = i.x < 340 ? 400 : 280;
             i.uiMoveY = i.y;
             i.uiAniMove = 1;
         }},
        {"Jello",
         [](ui_image& i) {
             // A second press stops the effect, since this flips uiAnimated between 1 and 0; the
             // other two fields are simply set again.
             i.uiAnimated = i.uiAnimated == 1 ? 0 : 1;
             i.uiPulse = 0.2;
             i.uiPulseJello = 1;
         }},
    };
    // Two columns of four rows: k = 5 (Zoom in) lands at x 10 + 125 = 135 and y 64 + 2 * 44 = 152.
    // The bound must follow the length of list, and a fifth row would start at 240 and run into
    // the heading at 246.
    for (int k = 0; k < 8; ++k) {
        // Copied because list is gone when the buttons are pressed; the copied text pointer stays
        // good, as it points to a string literal.
        const Request r = list[k];
        kit.button(
            10 + (k % 2) * 125, 64 + (k / 2) * 44, 118, 38, r.text,
            [&w, t, r, kit](ui_defaults&) {
                if (auto* i = w.get<ui_image>(t)) r.apply(*i);
                kit.status(std::string("Request: ") + r.text);
            },
            std::string("request ") + r.text);
    }
    kit.heading(10, 246, "Sparkle and glow");
    auto& spark = image(kit, 10, 270, 64, "ui_icon_star");
    spark.uiAnimated = 1;
    spark.uiSparkle = 1;
    auto& glow = image(kit, 90, 270, 64, "ui_icon_heart");
    glow.uiAnimated = 1;
    glow.uiGlowing = 0.9;
    auto& both = image(kit, 170, 270, 64, "ui_image");
    both.uiAnimated = 1;
    both.uiSparkle = 4;
    both.uiGlowing = 0.6;
    both.uiFading = 0.3;
}

// The buttons work the panel through its handle ph: each action looks it up when pressed and
// writes to the panel alone, leaving the children to follow through their anchors.
void panelDemo(GalleryKit& kit) {
    kit.heading(520, 42, "Panel");
    auto& panel = kit.add<ui_panel>(520, 64);
    resize(panel, 270, 170);
    panel.uiBackColor = kDeepBlue;
    panel.uiBackColor2 = kMidBlue;
    const Handle ph = panel.handle();
    auto& text = kit.label(530, 72, 250, 24, "Anchored children follow it");
    text.uiAnchor = ph;
    text.uiTextColor = colors::white;
    auto& child = aniButton(kit, 530, 104, 120, 40, "Child",
                            [kit](ui_defaults&) { kit.status("Child of the panel: pressed"); });
    child.uiAnchor = ph;
    auto& modal = kit.button(660, 104, 120, 40, "Modal", nullptr);
    // The switch belongs to the panel itself, so it can still be pressed to end the modal state
    // while everything else is blocked.
    modal.uiAnchor = ph;
    modal.uiIsToggle = 1;
    World& w = kit.world();
    kit.on(modal.uiControlName, [&w, ph, kit](ui_defaults& s) {
        if (auto* p = w.get<ui_panel>(ph)) p->uiSetModal = stateText(s) == "down" ? 1 : 0;
        kit.status("Modal: " +
                   std::string(stateText(s) == "down" ? "everything else is blocked" : "off"));
    });
    auto& own = kit.add<ui_defaults>(530, 156);
    resize(own, 250, 30);
    own.uiDrawSelf = 1;
    own.uiAnchor = ph;
    own.uiAnchorProps = 0;  // keeps its own state: the panel pushes and restores it
    auto& ownText = kit.label(530, 156, 250, 30, "uiAnchorProps 0");
    ownText.uiAnchor = own.handle();
    ownText.uiTextColor = colors::black;
    ownText.uiAlign = 1;
    ownText.uiAnchorProps = 0;
    auto& pic = image(kit, 530, 192, 36, "ui_icon_star");
    pic.uiAnchor = ph;

    // Disable, Hide and Move sit below the panel and are not anchored to it, so a panel that is
    // disabled or hidden can be brought back with a second press.
    auto& disable = kit.button(520, 244, 86, 34, "Disable", nullptr);
    disable.uiIsToggle = 1;
    kit.on(disable.uiControlName, [&w, ph](ui_defaults& s) {
        if (auto* p = w.get<ui_panel>(ph)) p->uiEnabled = stateText(s) == "down" ? 0 : 1;
    });
    auto& hide = kit.button(612, 244, 86, 34, "Hide", nullptr);
    hide.uiIsToggle = 1;
    kit.on(hide.uiControlName, [&w, ph](ui_defaults& s) {
        if (auto* p = w.get<ui_panel>(ph)) p->uiVisible = stateText(s) == "down" ? 0 : 1;
    });
    kit.button(704, 244, 86, 34, "Move", [&w, ph](ui_defaults&) {
        if (auto* p = w.get<ui_panel>(ph)) {
            p->uiMoveX = p->x;
            // Two resting places: from y 64 the panel goes down to 110, and from there, no longer
            // under 70, back to 64. The x target is where it already stands, so it moves straight
            // up and down.
            p->uiMoveY = p->y < 70 ? 110 : 64;
            p->uiAniMove = 1;
        }
    });
}

void bubbles(GalleryKit& kit) {
    kit.heading(10, 346, "Message bubbles");
    World& w = kit.world();
    kit.button(
        10, 370, 150, 34, "Four sides",
        [&w, kit](ui_defaults&) {
            const char* texts[] = {"Side 0, closes by itself", "Side 1", "Side 2", "Side 3"};
            // All four bubbles are made at the same point and differ in side; side 0 alone closes
            // by itself, and the odd sides get the cream colour. Every press adds four more and
            // leaves bubbles that are still open as they are.
            for (int side = 0; side < 4; ++side) {
                auto& b = w.create<ui_bubble>(655, 392);
                b.uiSetWidth = 130;
                b.uiSetHeight = 52;
                b.uiBubblePos = side;
                b.uiTextValue = texts[side];
                b.uiAutoDestroy = side == 0 ? 1 : 0;
                b.uiBackColor = side % 2 ? kCream : colors::white;
                b.depth = -1000;
            }
            kit.status("Four bubbles around (655, 392); tap one to pop it down");
        },
        "four sides");
    kit.button(10, 410, 150, 34, "Speech image", [&w, kit](ui_defaults&) {
        auto& b = w.create<ui_bubble>(330, 446);
        b.uiBubbleSprite = w.pictures().idOf("ui_bubble_speech");
        b.uiTextValue = "A speech-bubble image";
        b.depth = -1000;
        kit.status("Bubble image; it closes after 30 frames");
    });
    kit.button(170, 370, 150, 34, "show_msg", [&w, kit](ui_defaults&) {
        show_msg(w, 0, "show_msg: 500 x 100 above its point; tap to fade it out", colors::black, 0,
                 1, colors::white, 0, 20, 336);
        kit.status("show_msg at (20, 336), kept until tapped");
    });
}

}  // namespace

void buildCoreControlsPage(GalleryKit& kit) {
    labels(kit);
    buttons(kit);
    animatedButtons(kit);
    panelAndBubble(kit);
}

void buildCoreEffectsPage(GalleryKit& kit) {
    // The image comes first because requests() needs it to take its handle. Its x of 280 is also
    // the left stop of the Move request, so the two numbers belong together.
    auto& target = image(kit, 280, 70, 96, "ui_image");
    target.uiControlName = "request target";
    requests(kit, target);
    panelDemo(kit);
    bubbles(kit);
}

}  // namespace tandrel
