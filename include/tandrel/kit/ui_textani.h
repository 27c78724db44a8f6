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

/// A one-line text drawn letter by letter, with per-letter effects, a typewriter, or a path.
/// Set the fields and uiAnimated 1 (or call restart()) to start it.
class ui_textani : public ui_defaults {
    TANDREL_TYPE(ui_textani, ui_defaults)

  public:
    static constexpr int kRestart = 0;  ///< notification: take the settings and text afresh

    /// How the wobble, pulse and fading act on the letters: 0 all alike, 1 odd and even letters
    /// against each other, 2 words against each other, 3 a typewriter (uiTypeSpeed); any
    /// other value applies none.
    int uiTextEffect = 0;
    int uiPath = -1;  ///< path number (world().paths()); -1: the letters stand in a row
    /// Speed along the path in pixels a frame, negative backwards; 0 holds the text at its start.
    double uiPathSpeed = 0;
    /// 1 follows the path in its own coordinates; 0 from where the text stands.
    int uiPathAbsolute = 0;
    double uiTypeSpeed = 3;  ///< typewriter letters per second; 0 or below holds it
    int uiAlignAni = 1;      ///< the row across the box: 0 left, 1 centred, 2 right

    /// @name Running state
    /// Letter indices count from 1, as the letters of the text do. The fading oscillator is
    /// the base's CurFading, which starts at 1 here.
    ///@{
    std::string CurDispText;  ///< the text of the last restart
    /// The first letter drawn; letters drop off the front as a backward run reaches the end.
    int CurStartIndex = 1;
    int CurInMotion = 0;   ///< 1 while the letters run along the path
    int CurCanDraw = 0;    ///< 1 once restarted: before that nothing is drawn
    int CurAnimated = 0;   ///< 1 when the last restart found a wobble, pulse or fading set
    double CurWobble = 0;  ///< the wobble oscillator: degrees between -uiWobble and uiWobble
    double CurPulse = 1;   ///< the pulse oscillator: a scale between 1 - uiPulse and 1 + uiPulse
    int CurTypeIndex = 1;  ///< the typewriter: the letters before this one are shown
    std::int64_t CurAniCounter = 1;  ///< steps counted, the typewriter's clock
    ///@}

    /// @name Per letter
    /// Rebuilt at each restart; element 0 is letter 1. Positions are in room pixels.
    ///@{
    std::vector<std::string> uiCArray;  ///< the letters, whole UTF-8 characters
    std::vector<double> uiCArrayXpos;   ///< each letter's point across
    std::vector<double> uiCArrayYpos;   ///< each letter's point down
    std::vector<double> uiCArrayRot;    ///< each letter's rotation, in degrees
    std::vector<double> uiCArrayZoom;   ///< each letter's scale
    std::vector<double> uiCArrayAlpha;  ///< each letter's opacity (above 1 draws opaque)
    std::vector<Color> uiCArrayColor;   ///< each letter's colour
    ///@}

    /// Centred both ways.
    ui_textani() {
        uiAlign = 1;
        uiAlignV = 1;
        CurFading = 1;
    }

    int letterCount() const { return static_cast<int>(uiCArray.size()); }  ///< letters of the text
    /// Starts the text afresh from the current settings (notification 0 does the same).
    void restart();

    void report(ReportWriter& out) const override;

  protected:
    const char* baseImageName() const override { return "ui_textani"; }
    void onStep() override;  ///< counts the step; uiAnimated 1 restarts the text
    void onNotify(int number, Instance& sender) override;
    /// Starts the run along the path again; a backward run drops its leading letter each time
    /// and stops once every letter has gone.
    void onPathEnd() override;
    /// Places the letters in a row or along the path, applies the effect and draws each.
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
