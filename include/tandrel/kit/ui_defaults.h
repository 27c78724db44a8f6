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

/// Animation kinds of the controller (EaseKind), as ui_defaults::startAnimation takes them.
namespace ease_kind {
inline constexpr int move = 0;           ///< to (uiMoveX, uiMoveY), one-shot
inline constexpr int pulse = 2;          ///< size swinging by uiPulse, looping
inline constexpr int wobble = 3;         ///< rotation swinging by uiWobble, looping
inline constexpr int fading = 4;         ///< opacity swinging by uiFading, looping
inline constexpr int sparkle = 5;        ///< sparks over the box (uiSparkle), looping
inline constexpr int glowing = 6;        ///< additive glow over the box (uiGlowing), looping
inline constexpr int popUp = 7;          ///< grows from 45 % of its size to full, one-shot
inline constexpr int popDown = 8;        ///< shrinks and fades, then hides, one-shot
inline constexpr int hoverZoomIn = 9;    ///< hover mode 2: to uiHoverInfo of the size
inline constexpr int hoverZoomOut = 10;  ///< hover mode 2: back to full size
}  // namespace ease_kind

/// The base of every control: common fields, reports to the event object, focus, click
/// sound, size requests and the per-frame drawing stage of animations, fades and hover.
class ui_defaults : public Instance {
    TANDREL_TYPE(ui_defaults, Instance)

  public:
    /// @name Notifications of the base
    /// Numbers 10 to 12 belong to the base on every control; 0 to 9 are each type's own.
    ///@{
    static constexpr int kClickSound = 10;      ///< play uiClickSound or run its click routine
    static constexpr int kApplySize = 11;       ///< apply uiSetWidth and uiSetHeight
    static constexpr int kStartAnimation = 12;  ///< start the animation that EaseKind asks for
    ///@}

    int uiFont = 0;  ///< font of the text, a font number of the world's canvas
    /// The text shown: a label's text, a button's caption, a box's value, a combobox's choice.
    std::string uiTextValue;
    /// A second text: an edit box's label to its left, a list's or check group's title, the
    /// prompt of the text-input dialog.
    std::string uiTextLabel;
    Color uiBackColor = colors::white;  ///< the face; the centre of a shaded face
    int uiDrawBackColor = 1;            ///< 1 draws the face; 0 leaves it out
    Color uiTextColor = colors::black;  ///< colour of the text
    int uiDrawOutline = 0;              ///< 1 draws the face as an outline instead of filled
    /// Borders (slider, gauge; 0 none on the slider) and a list's or check group's title text.
    Color uiBorderColor = colors::white;
    /// A list's header and footer bands and row lines, a check group's frame and title band.
    Color uiBorderBackColor = colors::grey;
    Color uiHiliteColor = colors::white;  ///< text of a selected row; the slider's knob
    /// The selected row's band in a vertical list, shaded between the two.
    Color uiHiliteBackColor = colors::blue;
    Color uiHiliteBackColor2 = colors::navy;  ///< the selected row's band, its second colour
    int uiAlign = 0;                          ///< text across: 0 left, 1 centred, 2 right
    /// Text down, where the type leaves it to the field: 0 top, 1 middle, 2 bottom.
    int uiAlignV = 0;
    double uiXscale = 1;   ///< scale of the text across (the box keeps its size)
    double uiYscale = 1;   ///< scale of the text down
    int uiShowArrows = 0;  ///< 1 draws an arrow at the right end of each row of a vertical list
    /// Who hears the reports: no one (the default), one instance or an object type. Some
    /// types reach only a type. Not owned.
    EventObject uiEventObject;
    int uiEventNum = 0;  ///< notification raised on the event object, 0 to 15
    /// The control's name: findControl finds it by it, and receivers tell senders apart by it.
    std::string uiControlName;
    int uiMultiSelect = 0;  ///< 1 lets a check group tick several rows, 0 one
    /// The control this one follows: its moves, opacity and zoom, and with uiAnchorProps its
    /// enabled and visible state. Not owned; gone or not a control, this one is unanchored.
    Handle uiAnchor = noone;
    /// Where a move ends across, in room pixels. A move runs along one axis: across when x
    /// differs from uiMoveX, otherwise down.
    double uiMoveX = 0;
    double uiMoveY = 0;  ///< where a move ends down, in room pixels
    /// Request: 1 starts a move to (uiMoveX, uiMoveY) at the next draw, along uiEaseMoveType
    /// over uiEaseMoveDur frames; the draw sets it back to 0.
    int uiAniMove = 0;
    double uiAniX = 0;  ///< the running move's span across, worked out at its start
    double uiAniY = 0;  ///< the running move's span down
    /// A speed for the types' own animations: the gauge's glide, in percent a frame.
    double uiAniSpeed = 0.85;
    int checked = 0;  ///< 1 while a checkbox is ticked
    /// Set to 1 when the user changed the value (a text-input dialog's answer, a combobox
    /// pick); the kit never clears it.
    int modified = 0;
    /// 1 for form controls (buttons, boxes, the combobox): a press on one takes the focus, a
    /// press outside every control clears it.
    int inForm = 0;
    /// 1 draws the base image (the instance's frame, scale, rotation and tint) under the
    /// type's own shapes.
    int uiDrawSelf = 0;
    /// Not empty: edit and text boxes show this text in place of each character.
    std::string uiPasswordChar;
    int uitextboxmsg = -1;  ///< id of the text-input dialog a box waits for; -1 none
    /// Request: 1 shows the control and fades it in by 0.1 x uiFadeSpeed a frame; back to 0 at
    /// full opacity.
    int uiFadeIn = 0;
    /// Request: 1 fades the control out, then hides it (uiVisible 0); a fade in goes first.
    int uiFadeOut = 0;
    double uiFadeSpeed = 0.8;  ///< a fade's step a frame: 0.1 x this of full opacity
    double uiAlpha = 1;        ///< opacity, 0 to 1 (a disabled or blocked control draws at 0.5)
    Color uiImageBlend = colors::white;  ///< tint of the control's image; white: none
    /// The base scale: what uiSetWidth and uiSetHeight set and a zoom comes back to. Taken from
    /// the instance's scale at creation.
    double uiOrigXscale = 1;
    double uiOrigYscale = 1;  ///< the base scale down
    double uiOrigWidth = 0;   ///< box width at the base scale, in pixels
    double uiOrigHeight = 0;  ///< box height at the base scale, in pixels
    /// 0 keeps the control from the pointer (it draws at half opacity). The caller's switch:
    /// the kit's owners of the screen block apart from it and never write it.
    int uiMouseHandle = 1;
    /// Set to 1 on every control when the focus moves; the types that follow the focus clear
    /// it once they looked.
    int uiRefresh = 0;
    /// The control that holds the focus, as every control was told; noone when none does.
    Handle uiFocusID = noone;
    /// Request: 1 zooms a zoomed-out control back to its base scale.
    int uiZoomIn = 0;
    /// Request: 1 zooms the control out to a tenth of its size, where it draws nothing.
    int uiZoomOut = 0;
    double uiZoomSpeed = 0.5;  ///< zoom factor a frame of a zoom out (its inverse zooming in)
    double uiZoomFactor = 1;   ///< the current zoom: 1 full size, 0.1 zoomed out
    int uiEnabled = 1;         ///< 0: takes no pointer and draws at half opacity
    int uiVisible = 1;         ///< 0: draws nothing and takes no pointer
    int isFocused = 0;         ///< 1 on the one control that holds the focus
    /// 1 starts the looping effects whose strength is not 0 (uiWobble, uiPulse, uiFading,
    /// uiGlowing, uiSparkle) at the next draw, each a sine swing over its curve and duration;
    /// 0 stops them.
    int uiAnimated = 0;
    double uiWobble = 0;         ///< the largest rotation, in degrees
    double uiWobbleSpeed = 1;    ///< the text animation's own wobble step a frame
    double uiPulse = 0;          ///< the largest change of size, as a fraction (0.1: 10 %)
    double uiPulseSpeed = 0.01;  ///< the text animation's own pulse step a frame
    int uiPulseJello = 0;        ///< 1: the pulse stretches one way as it shrinks the other
    double uiFading = 0;         ///< the largest drop of opacity
    /// Opacity step a frame of the hover glow and the text animation's fading.
    double uiFadingSpeed = 0.03;
    /// A spark over the box each time the sparkle curve (0 to 100 over uiEaseDur frames)
    /// passes a whole multiple of it; 0 none.
    int uiSparkle = 0;
    /// The look while the pointer is over the box: 1 tints the image uiHoverColor and fades it
    /// to uiHoverInfo, 2 zooms to uiHoverInfo of the size, 3 glows; 0 none. Hover needs
    /// uiEnabled 1 and uiCanHover 1 as well.
    int uiHoverMode = 1;
    Color uiHoverColor = colors::darkGrey;  ///< the tint of hover mode 1
    double uiHoverInfo = 0.8;               ///< the opacity of mode 1, the size of mode 2
    double uiGlowing = 0;   ///< the largest opacity of the additive glow over the box
    int uiAnchorProps = 1;  ///< 1 takes the anchor's enabled and visible state as well
    /// Place of an edit box in the tab order (1 and up); tab and the on-screen enter go on to
    /// the next. -1: none.
    int uiTabOrder = -1;
    /// Request: a box width in pixels, applied at the next draw by changing the base scale;
    /// -1 none. Dropped on a control without a base image.
    double uiSetWidth = -1;
    double uiSetHeight = -1;  ///< the same for the box height
    int canfocus = 1;         ///< 0 keeps the control from the focus, whatever inForm says
    double uiGUIWidth = 0;    ///< the room's width when the control was created
    double uiGUIHeight = 0;   ///< the room's height when the control was created
    int uiCallBackSound = 0;  ///< 1: uiClickSound names a click routine, not a sound
    /// Sound number played after every report; -1 none. With uiCallBackSound 1, the number of
    /// a click routine instead (clickRoutines()).
    int uiClickSound = -1;
    /// Set to 1 by clickSound() before notification 10; a click routine receives it.
    int soundindex = -1;
    int uiAnchorPos = 1;  ///< 1 moves with the anchor, 0 keeps its own position
    /// The height the content takes: a label's wrapped lines, otherwise the box height.
    double uiCurHeight = 0;
    /// Paints the face instead of the built-in one where the type offers it (the bubble, the
    /// dialog); empty: the built-in face.
    DrawBackRoutine uiCustomDrawBack;
    /// The curve of the latest startAnimation, and of the sparkle. Curve numbers are those of
    /// ease() (runtime/easing.h); durations count frames.
    int uiEaseType = 25;
    double uiEaseDur = 30;        ///< the duration of the latest startAnimation, and of the sparkle
    int uiEaseMoveType = 40;      ///< the curve of a move (40: the move curve of ui_ani_control)
    double uiEaseMoveDur = 30;    ///< the duration of a move
    int uiEaseWobbleType = 31;    ///< the curve of one wobble cycle
    double uiEaseWobbleDur = 40;  ///< the duration of one wobble cycle
    int uiEasePulseType = 36;     ///< the curve of one pulse cycle
    double uiEasePulseDur = 40;   ///< the duration of one pulse cycle
    int uiEaseFadeType = 0;       ///< the curve of the fading and of the glow
    double uiEaseFadeDur = 50;    ///< the duration of one fading or glow cycle
    double uiEaseCurTime = 0;     ///< where a new controller starts on its curve
    double uiEaseStart = 0;       ///< a new controller's start value (its kind sets its own)
    double uiEaseEnd = 1;         ///< a new controller's end value (its kind sets its own)
    double uiEaseCurValue = 1;    ///< the value a new controller applies at its first step
    int EaseKind = -1;            ///< the kind of the animation asked for next (ease_kind)
    double uiAniWobble = 0;       ///< rotation now, in degrees
    double uiAniPulse = 0;        ///< change of size now (added to the zoom)
    double uiAniFading = 0;       ///< drop of opacity now
    double CurFading = 0;         ///< opacity of the glow now; the text animation's fading
    int uiAniDrawGlow = 0;        ///< 1 while hover mode 3 paints its glow
    int isHovering = 0;           ///< 1 while the pointer is over the box
    int uiCanHover = 0;           ///< 1 on the types that hover: the animated button and its kin
    double uiAngle = 0;           ///< rotation of a label's text, in degrees
    double uiRadiusX = 15;        ///< corner radius of rounded faces across, in pixels
    double uiRadiusY = 15;        ///< corner radius down, in pixels
    int uiPopUp = 0;    ///< request: 1 shows the control and pops it up (ease_kind::popUp)
    int uiPopDown = 0;  ///< request: 1 pops the control down, then hides it
    /// The canvas's opacity before this control's drawing, put back after it.
    double backalpha = 1;
    int inAnimation = 0;  ///< 1 while the looping effects run
    /// The control's own visible state under an anchor with uiAnchorProps: it is visible
    /// only while both it and the anchor are.
    int uiVisibleChild = 1;
    int uiEnabledChild = 1;  ///< enabled only while the anchor is too (with uiAnchorProps)

    // ------------------------------------------------------------------ helpers
    double boxWidth() const { return box().width; }    ///< the box's width now, in pixels
    double boxHeight() const { return box().height; }  ///< the box's height now, in pixels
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
    /// The same in uiTextColor.
    TextStyle textStyle(VAlign valign = VAlign::top) const {
        return textStyle(uiTextColor, valign);
    }

    // ------------------------------------------------------------------ event protocol
    /// Whom a report may reach: a type-only reporter ignores an instance as its event object.
    enum class Reach {
        typeOnly,       ///< only an object type; an instance hears nothing
        instanceOrType  ///< one instance or an object type
    };
    /// Raises notification uiEventNum on the event object, with this control as the sender.
    void notifyEventObject(Reach reach);
    /// Plays the click: soundindex 1, then notification 10 on itself, which plays uiClickSound
    /// or runs its click routine.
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

    /// Finds the base image by baseImageName() and records the base scale, box size and room
    /// size; descendants that override it call it first.
    void onCreate() override;
    /// Destroys the control's animation controllers and ends its blocks of other controls.
    void onDestroy() override;
    void onPointerPress() override;  ///< takes the focus (takeFocus)
    void onGlobalPress() override;   ///< a press outside every control clears the focus
    void onNotify(int number, Instance& sender) override;
    /// Keeps the canvas's opacity for onEndDraw to put back.
    void onBeginDraw(Canvas& canvas) override;
    /// The per-frame stage; descendants call it first and then draw their own shapes.
    void onDraw(Canvas& canvas) override;
    /// Paints the hover glow of mode 3 and puts the canvas's opacity back.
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

/// The canvas alignment of uiAlign: 0 left, 1 centre, 2 right (any other number left).
HAlign hAlignOf(int align);
/// The canvas alignment of uiAlignV: 0 top, 1 middle, 2 bottom (any other number top).
VAlign vAlignOf(int align);

// Inline: every control's drawing asks for it, once a text or more.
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
