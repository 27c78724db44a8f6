#pragma once
// ui_gauge: a percentage shown as a bar that fills the control from its left edge. The bar is
// dark green from uiBarLevel up, yellow from uiBarLevel2, red and blinking below; a new value
// (uiSetValue) glides in by uiAniSpeed per frame unless uiAniDraw is 0. It draws rounded
// rectangles or, with uiBarSprite, a three-piece bar image. It reports nothing, takes no input
// and owns nothing.

#include "tandrel/kit/ui_defaults.h"

namespace tandrel {

/// A bar showing a percentage, coloured by level, gliding to each new value.
class ui_gauge : public ui_defaults {
    TANDREL_TYPE(ui_gauge, ui_defaults)

  public:
    /// The value in percent (0 to 100 fills the box). Shown as it is at the first draw; later
    /// changes go through uiSetValue.
    double uiValue = 100;
    /// Request: a new value, taken at the next draw (gliding there with uiAniDraw 1); -1 none.
    /// A value that is not a finite number is dropped.
    double uiSetValue = -1;
    /// 1 glides to a new value by uiAniSpeed percent a frame; 0 (or a uiAniSpeed of 0 or
    /// below) shows it at once.
    int uiAniDraw = 1;
    double uiBarLevel = 35;              ///< below this the bar is uiBarColor2
    Color uiBarColor = 32768;            ///< the bar from uiBarLevel up (dark green)
    double uiBarLevel2 = 10;             ///< below this the bar is uiBarColor3 and blinks
    Color uiBarColor2 = colors::yellow;  ///< the bar from uiBarLevel2 to uiBarLevel
    Color uiBarColor3 = colors::red;     ///< the bar below uiBarLevel2
    int uiBarFlash = 15;  ///< below uiBarLevel2 the bar is left out one frame in this many; 0 never
    int uiDrawSquare = 0;  ///< 1 draws square corners
    /// A bar image of three frames (left cap, stretched middle, right cap), tinted by the bar
    /// colour, instead of rounded rectangles; noImage none.
    ImageId uiBarSprite = noImage;

    double curValue = -1;     ///< the value shown; -1 until the first draw
    double curValueMove = 0;  ///< what is left of the running glide (negative: downward)
    int curAniCounter = 0;    ///< frames shown below uiBarLevel2, the blink's clock

    /// Silver track, a glide of 1 percent a frame.
    ui_gauge() {
        uiBackColor = 12632256;  // silver
        uiAniSpeed = 1;
    }

    void report(ReportWriter& out) const override;

  protected:
    const char* baseImageName() const override { return "ui_gauge"; }
    /// Takes uiSetValue, glides, and draws the track, the bar and the border.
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
