#pragma once
// ui_textani: a one-line text drawn letter by letter, each letter with its own point, rotation,
// scale, alpha and colour. Per-letter effects make letters or words rock, pulse or fade against
// each other, or reveal the text like a typewriter; with a path the letters run along the curve
// and turn with it. It takes uiAnimated as its own restart request in its step, so the base's
// eased looping effects never start on it; its oscillators are its own.

#include <cstdint>
#include <string>
#include <vector>

#include "tandrel/kit/ui_defaults.h"

namespace tandrel {

class Path;

class ui_textani : public ui_defaults {
    TANDREL_TYPE(ui_textani, ui_defaults)

  public:
    static constexpr int kRestart = 0;  ///< notification: take the settings and text afresh

    int uiTextEffect = 0;  ///< 0 to 3; any other value applies none
    int uiPath = -1;       ///< path number (world().paths()); -1: the letters stand in a row
    double uiPathSpeed = 0;
    int uiPathAbsolute = 0;
    double uiTypeSpeed = 3;  ///< typewriter letters per second
    int uiAlignAni = 1;      ///< the row across the box: 0 left, 1 centred, 2 right

    /// Running state. Letter indices count from 1, as the letters of the text do.
    std::string CurDispText;
    int CurStartIndex = 1;
    int CurInMotion = 0;
    int CurCanDraw = 0;
    int CurAnimated = 0;
    double CurWobble = 0;
    double CurPulse = 1;
    /// The fading oscillator is the base's CurFading, which starts at 1 here.
    int CurTypeIndex = 1;
    std::int64_t CurAniCounter = 1;

    /// Per letter, rebuilt at each restart; element 0 is letter 1.
    std::vector<std::string> uiCArray;
    std::vector<double> uiCArrayXpos;
    std::vector<double> uiCArrayYpos;
    std::vector<double> uiCArrayRot;
    std::vector<double> uiCArrayZoom;
    std::vector<double> uiCArrayAlpha;
    std::vector<Color> uiCArrayColor;

    ui_textani() {
        uiAlign = 1;
        uiAlignV = 1;
        CurFading = 1;
    }

    int letterCount() const { return static_cast<int>(uiCArray.size()); }
    /// Starts the text afresh from the current settings (notification 0 does the same).
    void restart();

    void report(ReportWriter& out) const override;

  protected:
    const char* baseImageName() const override { return "ui_textani"; }
    void onStep() override;
    void onNotify(int number, Instance& sender) override;
    void onPathEnd() override;
    void onDraw(Canvas& canvas) override;

  private:
    void measure(Canvas& canvas);
    void advanceOscillators();
    void placeInRow();
    void placeAlongPath(const Path& path);
    void applyEffect();
    bool typewriterTicks() const;

    /// Letter widths and the whole text's size in measuredFont_, measured once per restart and
    /// font rather than every frame.
    std::vector<double> letterWidth_;
    double textWidth_ = 0;
    double textHeight_ = 0;
    int measuredFont_ = -1;
    /// Along an open path, the letters placed past its end are not drawn: the last drawn one.
    int lastShown_ = 0;
};

}  // namespace tandrel
