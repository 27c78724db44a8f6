#pragma once
// ui_defaults: the base of every control of the kit. It carries the common fields, the event
// protocol by which a control reports to its event object, focus handling, the click sound,
// size requests, the start of eased animations, and the per-frame drawing stage that turns
// request and effect fields into animations, fades, zooms, anchoring and hover looks.
// A control owns the animation controllers that act on it and destroys them with itself;
// uiAnchor, uiEventObject and uiFocusID are references, never owned.
// Route of a report: uiEventNum on the event object (this control the sender), then the click:
// notification 10 on itself, which plays uiClickSound or runs its click routine. Size requests
// (11) and animation starts (12) are notifications on itself too.

#include <functional>
#include <string>
#include <vector>

#include "tandrel/kit/event_object.h"
#include "tandrel/runtime/canvas.h"
#include "tandrel/runtime/instance.h"

namespace tandrel {

/// Paints a control's background instead of the built-in one: the corners (x1, y1) and
/// (x2, y2) and the two colours.
using DrawBackRoutine = std::function<void(Canvas& canvas, double x1, double y1, double x2,
                                           double y2, Color c1, Color c2)>;

/// Animation kinds of the controller (EaseKind).
namespace ease_kind {
inline constexpr int move = 0;
inline constexpr int pulse = 2;
inline constexpr int wobble = 3;
inline constexpr int fading = 4;
inline constexpr int sparkle = 5;
inline constexpr int glowing = 6;
inline constexpr int popUp = 7;
inline constexpr int popDown = 8;
inline constexpr int hoverZoomIn = 9;
inline constexpr int hoverZoomOut = 10;
}  // namespace ease_kind

class ui_defaults : public Instance {
    TANDREL_TYPE(ui_defaults, Instance)

  public:
    /// Notifications that belong to the base on every control.
    static constexpr int kClickSound = 10;
    static constexpr int kApplySize = 11;
    static constexpr int kStartAnimation = 12;

    // ------------------------------------------------------------------ common fields
    int uiFont = 0;
    std::string uiTextValue;
    std::string uiTextLabel;
    Color uiBackColor = colors::white;
    int uiDrawBackColor = 1;
    Color uiTextColor = colors::black;
    int uiDrawOutline = 0;
    Color uiBorderColor = colors::white;
    Color uiBorderBackColor = colors::grey;
    Color uiHiliteColor = colors::white;
    Color uiHiliteBackColor = colors::blue;
    Color uiHiliteBackColor2 = colors::navy;
    int uiAlign = 0;
    int uiAlignV = 0;
    double uiXscale = 1;
    double uiYscale = 1;
    int uiShowArrows = 0;
    EventObject uiEventObject;
    int uiEventNum = 0;
    std::string uiControlName;
    int uiMultiSelect = 0;
    Handle uiAnchor = noone;
    double uiMoveX = 0;
    double uiMoveY = 0;
    int uiAniMove = 0;
    double uiAniX = 0;
    double uiAniY = 0;
    double uiAniSpeed = 0.85;
    int checked = 0;
    int modified = 0;
    int inForm = 0;
    int uiDrawSelf = 0;
    std::string uiPasswordChar;
    int uitextboxmsg = -1;
    int uiFadeIn = 0;
    int uiFadeOut = 0;
    double uiFadeSpeed = 0.8;
    double uiAlpha = 1;
    Color uiImageBlend = colors::white;
    double uiOrigXscale = 1;  ///< set at creation
    double uiOrigYscale = 1;  ///< set at creation
    double uiOrigWidth = 0;   ///< set at creation
    double uiOrigHeight = 0;  ///< set at creation
    int uiMouseHandle = 1;    ///< the caller's switch; owners block apart from it
    int uiRefresh = 0;
    Handle uiFocusID = noone;
    int uiZoomIn = 0;
    int uiZoomOut = 0;
    double uiZoomSpeed = 0.5;
    double uiZoomFactor = 1;
    int uiEnabled = 1;
    int uiVisible = 1;
    int isFocused = 0;
    int uiAnimated = 0;
    double uiWobble = 0;
    double uiWobbleSpeed = 1;
    double uiPulse = 0;
    double uiPulseSpeed = 0.01;
    int uiPulseJello = 0;
    double uiFading = 0;
    double uiFadingSpeed = 0.03;
    int uiSparkle = 0;
    int uiHoverMode = 1;
    Color uiHoverColor = colors::darkGrey;
    double uiHoverInfo = 0.8;
    double uiGlowing = 0;
    int uiAnchorProps = 1;
    int uiTabOrder = -1;
    double uiSetWidth = -1;
    double uiSetHeight = -1;
    int canfocus = 1;
    double uiGUIWidth = 0;   ///< set at creation
    double uiGUIHeight = 0;  ///< set at creation
    int uiCallBackSound = 0;
    int uiClickSound = -1;
    int soundindex = -1;
    int uiAnchorPos = 1;
    double uiCurHeight = 0;  ///< set at creation
    DrawBackRoutine uiCustomDrawBack;
    int uiEaseType = 25;
    double uiEaseDur = 30;
    int uiEaseMoveType = 40;
    double uiEaseMoveDur = 30;
    int uiEaseWobbleType = 31;
    double uiEaseWobbleDur = 40;
    int uiEasePulseType = 36;
    double uiEasePulseDur = 40;
    int uiEaseFadeType = 0;
    double uiEaseFadeDur = 50;
    double uiEaseCurTime = 0;
    double uiEaseStart = 0;
    double uiEaseEnd = 1;
    double uiEaseCurValue = 1;
    int EaseKind = -1;
    double uiAniWobble = 0;
    double uiAniPulse = 0;
    double uiAniFading = 0;
    double CurFading = 0;
    int uiAniDrawGlow = 0;
    int isHovering = 0;
    int uiCanHover = 0;
    double uiAngle = 0;
    double uiRadiusX = 15;
    double uiRadiusY = 15;
    int uiPopUp = 0;
    int uiPopDown = 0;
    double backalpha = 1;
    int inAnimation = 0;
    int uiVisibleChild = 1;
    int uiEnabledChild = 1;

    // ------------------------------------------------------------------ helpers
    double boxWidth() const { return box().width; }
    double boxHeight() const { return box().height; }
    /// Kept from the pointer: by its own uiMouseHandle 0, or by an owner of the screen that
    /// covers it (pointer_blocks.h). A blocked control is drawn at half opacity.
    bool blocked() const;
    /// Visible, enabled and not blocked: the guard of every pointer event of the kit.
    bool takesPointer() const { return uiEnabled != 0 && uiVisible != 0 && !blocked(); }
    /// A control that is zoomed out or invisible draws none of its own shapes.
    bool drawsNothing() const { return uiZoomFactor == 0.1 || uiVisible == 0; }
    /// The anchor, when it still exists and is a control; a control whose anchor is gone
    /// behaves as unanchored.
    ui_defaults* anchor() const;
    /// Changes the base image and takes its size as the base size, as creation does.
    void setBaseImage(ImageId image);
    /// The style of the control's text from its fields: uiFont, uiAlign across, uiXscale,
    /// uiYscale and uiTextColor, or another colour (a highlighted row, a focused box). Its top
    /// lies at the y drawn to, for the controls that work out the text's top themselves; those
    /// that leave it to uiAlignV pass vAlignOf(uiAlignV).
    TextStyle textStyle(Color color, VAlign valign = VAlign::top) const;
    TextStyle textStyle(VAlign valign = VAlign::top) const {
        return textStyle(uiTextColor, valign);
    }

    // ------------------------------------------------------------------ event protocol
    enum class Reach { typeOnly, instanceOrType };
    /// Raises notification uiEventNum on the event object, with this control as the sender.
    void notifyEventObject(Reach reach);
    /// soundindex 1 and notification 10 on itself.
    void clickSound();
    /// The whole report after the control settled its state: event object, then click.
    void reportEvent(Reach reach) {
        notifyEventObject(reach);
        clickSound();
    }

    /// Requests an animation of a kind over a curve and a duration (notification 12).
    void startAnimation(int kind, int curve, double duration);
    /// Destroys every animation controller of this control.
    void stopAnimations();
    /// Destroys this control's animation controllers of one kind (a move that a new one
    /// replaces: two moves at once write the same fields and land neither).
    void stopAnimations(int kind);
    /// Applies pending uiSetWidth and uiSetHeight requests (notification 11).
    void applySizeRequests();

    void report(ReportWriter& out) const override;

  protected:
    /// Name of the picture that gives the control's box; each type has its own. nullptr: the
    /// control has no box by design.
    virtual const char* baseImageName() const { return "ui_defaults"; }

    void onCreate() override;
    void onDestroy() override;
    void onPointerPress() override;  ///< focus taking
    void onGlobalPress() override;   ///< focus clearing
    void onNotify(int number, Instance& sender) override;
    void onBeginDraw(Canvas& canvas) override;
    /// The per-frame stage; descendants call it first and then draw their own shapes.
    void onDraw(Canvas& canvas) override;
    void onEndDraw(Canvas& canvas) override;

    /// Focus taking as a press on this control does it: a form control that can take the
    /// focus and takes the pointer (descendants' press handlers call it through
    /// ui_defaults::onPointerPress).
    void takeFocus();
    /// The focus here, asked for no press (a focus passed along the tab order): every control
    /// learns that this one holds it (uiFocusID) and looks again (uiRefresh), and only this one
    /// keeps isFocused.
    void focusHere();

  private:
    void startAnimationFromRequest();
    void followAnchor(const ui_defaults& a);
    void updateHover();
    void paintHoverGlow(Canvas& canvas);

    std::vector<Handle> animations_;  ///< controllers started by this control
};

/// Text alignment numbers (0, 1, 2) as canvas alignments.
HAlign hAlignOf(int align);
VAlign vAlignOf(int align);

/// Inline: every control's drawing asks for it, once a text or more.
inline TextStyle ui_defaults::textStyle(Color color, VAlign valign) const {
    TextStyle style;
    style.font = uiFont;
    style.halign = hAlignOf(uiAlign);
    style.valign = valign;
    style.xscale = uiXscale;
    style.yscale = uiYscale;
    style.color = color;
    return style;
}

}  // namespace tandrel
