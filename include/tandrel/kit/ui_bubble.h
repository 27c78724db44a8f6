#pragma once
// ui_bubble: a message in a rounded box with a drop shadow, or in a speech-bubble image,
// attached at one corner to a point of the screen (its start position). It lays the message
// out in a label of its own, grows taller when the text needs it, closes after a time that
// depends on the message's length or when tapped, and destroys itself once closing has made
// it invisible. The bubble owns its label (curLB) and destroys it with itself.
// Route: a step that finds a new text raises kLayout on the bubble itself, which raises
// ui_label::kWrap on its label and sets frame timer 0; the timer raises kClose on itself.

#include <string>

#include "tandrel/kit/ui_defaults.h"

namespace tandrel {

/// A message in a box or a speech-bubble image beside a point, closing by itself or when tapped.
/// Set uiTextValue to show a message: the next step lays it out.
class ui_bubble : public ui_defaults {
    TANDREL_TYPE(ui_bubble, ui_defaults)

  public:
    static constexpr int kLayout = 0;    ///< notification: lay out the new uiTextValue
    static constexpr int kClose = 1;     ///< notification: pop down (or fade out) and go
    static constexpr int kTextArea = 2;  ///< notification: work the text area out again

    /// A speech-bubble image drawn instead of the box, mirrored so that its tail touches the
    /// point; its solid part (the picture's bbox fields) is the text area. noImage: the box.
    ImageId uiBubbleSprite = noImage;
    int uiSpriteIndex = 0;  ///< frame of uiBubbleSprite
    int uiBubblePos = 0;    ///< 0 above right, 1 below right, 2 below left, 3 above left
    /// The text area's left-top corner in room pixels, worked out by each layout (10 pixels
    /// inside the box, or the image's solid part).
    double uiTextPosX = 10;
    double uiTextPosY = 10;  ///< the text area's top, in room pixels
    double uiTextWidth = 0;  ///< the text area's width: the label's wrap width
    /// The text area's height; a text that needs more makes the bubble taller.
    double uiTextHeight = 0;
    int uiKillPress = 1;  ///< 1: a tap on the bubble closes it
    /// 1: closes by itself after max(30, characters x uiCloseFactor) frames.
    int uiAutoDestroy = 1;
    double uiCloseFactor = 1;  ///< frames a character of the auto-close time
    /// 1: each layout gives the box uiBubbleWidth again before it grows to fit the text.
    int uiAutoSize = 1;
    double uiBubbleWidth = 0;  ///< the box width of each layout; the base image's at creation
    double uiBubbleMin = 50;   ///< the least text-area height of a bubble that grows, in pixels
    int uiFadeOnKill = 0;      ///< 1: the close fades out instead of popping down
    Color uiBackColor2 = colors::black;  ///< the box's drop shadow
    Handle curLB = noone;                ///< the label that shows the text; the bubble owns it
    std::string last_st;    ///< the text laid out last (uiTextValue is emptied by the layout)
    int alpha_destroy = 0;  ///< 1 once closing: the bubble destroys itself when it is hidden
    ///@{
    /// The point the bubble is attached to, in room pixels: its start position.
    double drawX = 0, drawY = 0;
    ///@}

    ui_bubble() { uiAlign = 1; }  ///< the text centred

  protected:
    const char* baseImageName() const override { return "ui_bubble"; }
    /// Sizes the text area from the box and makes the (hidden) label.
    void onCreate() override;
    void onDestroy() override;  ///< destroys the label with the bubble
    void onRoomEnd() override;  ///< destroys the label
    /// Lays out a new uiTextValue; destroys the bubble once closing has hidden it.
    void onStep() override;
    void onTimer(int index) override;  ///< timer 0: the auto-close
    void onPointerRelease() override;  ///< a tap closes it (uiKillPress)
    void onNotify(int number, Instance& sender) override;
    /// Places the box on its side of the point and draws the box with its shadow, or the image.
    void onDraw(Canvas& canvas) override;

  private:
    void layout();
    void close();
    void computeTextArea();
    void destroyLabel();
    void setScaleForSize(double w, double h);
};

}  // namespace tandrel
