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

class ui_bubble : public ui_defaults {
    TANDREL_TYPE(ui_bubble, ui_defaults)

  public:
    static constexpr int kLayout = 0;
    static constexpr int kClose = 1;
    static constexpr int kTextArea = 2;

    ImageId uiBubbleSprite = noImage;
    int uiSpriteIndex = 0;
    int uiBubblePos = 0;  ///< 0 above right, 1 below right, 2 below left, 3 above left
    double uiTextPosX = 10;
    double uiTextPosY = 10;
    double uiTextWidth = 0;   ///< set at creation
    double uiTextHeight = 0;  ///< set at creation
    int uiKillPress = 1;
    int uiAutoDestroy = 1;
    double uiCloseFactor = 1;
    int uiAutoSize = 1;
    double uiBubbleWidth = 0;  ///< set at creation
    double uiBubbleMin = 50;
    int uiFadeOnKill = 0;
    Color uiBackColor2 = colors::black;
    Handle curLB = noone;
    std::string last_st;
    int alpha_destroy = 0;
    double drawX = 0, drawY = 0;  ///< the anchor point

    ui_bubble() { uiAlign = 1; }

  protected:
    const char* baseImageName() const override { return "ui_bubble"; }
    void onCreate() override;
    void onDestroy() override;
    void onRoomEnd() override;
    void onStep() override;
    void onTimer(int index) override;
    void onPointerRelease() override;
    void onNotify(int number, Instance& sender) override;
    void onDraw(Canvas& canvas) override;

  private:
    void layout();
    void close();
    void computeTextArea();
    void destroyLabel();
    void setScaleForSize(double w, double h);
};

}  // namespace tandrel
