#pragma once
// ui_gauge: a percentage shown as a bar that fills the control from its left edge. The bar is
// dark green from uiBarLevel up, yellow from uiBarLevel2, red and blinking below; a new value
// (uiSetValue) glides in by uiAniSpeed per frame unless uiAniDraw is 0. It draws rounded
// rectangles or, with uiBarSprite, a three-piece bar image. It reports nothing, takes no input
// and owns nothing.

#include "tandrel/kit/ui_defaults.h"

namespace tandrel {

class ui_gauge : public ui_defaults {
    TANDREL_TYPE(ui_gauge, ui_defaults)

  public:
    double uiValue = 100;
    double uiSetValue = -1;  ///< -1: nothing pending
    int uiAniDraw = 1;
    double uiBarLevel = 35;
    Color uiBarColor = 32768;  ///< dark green
    double uiBarLevel2 = 10;
    Color uiBarColor2 = colors::yellow;
    Color uiBarColor3 = colors::red;
    int uiBarFlash = 15;
    int uiDrawSquare = 0;
    ImageId uiBarSprite = noImage;

    double curValue = -1;  ///< the value shown; -1 until the first draw
    double curValueMove = 0;
    int curAniCounter = 0;

    ui_gauge() {
        uiBackColor = 12632256;  // silver
        uiAniSpeed = 1;
    }

    void report(ReportWriter& out) const override;

  protected:
    const char* baseImageName() const override { return "ui_gauge"; }
    void onDraw(Canvas& canvas) override;

  private:
    void takeValue();
    void glide();
    void drawBarImage(Canvas& canvas, const Box& b, double barWidth, Color color, bool leftOut);

    bool shown_ = false;
    /// Where the running glide ends: uiValue may be written by a caller meanwhile.
    double glideTarget_ = 0;
};

}  // namespace tandrel
