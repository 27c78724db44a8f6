#pragma once
// A canvas in front of another that draws the screen only in the frames asked for, so that a
// long headless run pays for the pictures it writes and not for every frame. Everything else
// goes straight through: text measuring, the drawing state, surfaces and drawing into them, so
// the game sees the same canvas whether a frame is drawn or not. The screen calls of frames not
// drawn are kept until a clear covers them (every frame begins with one); a snapshot, or a
// drawn frame that does not begin with a clear, first draws what was kept, so the screen is
// always what it would have been. The inner canvas must outlive this one.

#include <functional>
#include <vector>

#include "tandrel/runtime/canvas.h"

namespace tandrel {

/// A Canvas in front of another that draws the screen only in the frames asked for, and
/// looks the same to the game whether a frame is drawn or not.
class OnDemandCanvas : public Canvas {
  public:
    /// Draws through `inner`, which must outlive this canvas; drawing is on until
    /// setDrawing(false).
    explicit OnDemandCanvas(Canvas& inner) : inner_(inner) {}

    /// Whether the screen calls from now on are drawn (before a frame: that frame's).
    void setDrawing(bool draw) { draw_ = draw; }
    /// Draws what was kept, so the inner screen shows the last frame.
    void catchUp();
    /// Screen calls passed on to the inner canvas so far (for tests and figures).
    std::size_t drawnCalls() const { return drawnCalls_; }
    /// Screen calls kept so far, to be drawn later or covered (for tests and figures).
    std::size_t keptCalls() const { return keptCalls_; }

    // --- Canvas ----------------------------------------------------------------------------
    /// @name Text measuring
    ///@{

    /// The inner canvas's.
    double textWidth(int font, std::string_view s) override { return inner_.textWidth(font, s); }
    double textHeight(int font, std::string_view s) override { return inner_.textHeight(font, s); }
    ///@}
    /// @name Drawing state
    ///@{

    /// Set on the inner canvas at once and read back from it. Kept calls are drawn later in
    /// the state they were made in.
    void setAlpha(double alpha) override;
    double alpha() const override { return inner_.alpha(); }
    void setBlend(Blend blend) override;
    Blend blend() const override { return inner_.blend(); }
    void setCirclePrecision(int segments) override;
    void setTextureFiltering(bool smooth) override;
    ///@}

    /// @name Drawing
    ///@{

    /// Drawn, or kept for later. Into a surface: drawn at once; on the screen: drawn in a
    /// frame that draws, after what was kept, and otherwise kept until a clear at full opacity
    /// covers it (past 100000 kept calls the kept ones are drawn).
    void clear(Color color, double alpha) override;
    void line(double x1, double y1, double x2, double y2, double width, Color color) override;
    void rect(double x1, double y1, double x2, double y2, Color c1, Color c2, Color c3, Color c4,
              bool outline) override;
    using Canvas::rect;
    void roundRect(double x1, double y1, double x2, double y2, double rx, double ry, Color centre,
                   Color edge, bool outline) override;
    void ellipse(double x1, double y1, double x2, double y2, Color centre, Color edge,
                 bool outline) override;
    void image(ImageId id, int frame, double x, double y, double xscale, double yscale,
               double angle, Color tint, double alpha) override;
    using Canvas::image;
    void imageStretched(ImageId id, int frame, double x, double y, double w, double h, Color tint,
                        double alpha) override;
    void imagePart(ImageId id, int frame, double left, double top, double w, double h, double x,
                   double y, double xscale, double yscale, Color tint, double alpha) override;
    void text(double x, double y, std::string_view s, const TextStyle& style) override;
    ///@}

    /// @name Off-screen images
    ///@{

    /// The inner canvas's.
    ImageId createSurface(int width, int height) override {
        return inner_.createSurface(width, height);
    }
    /// Passed on; what is drawn into a surface is drawn at once, whatever setDrawing says.
    void setTarget(ImageId surface) override;
    /// Back to the screen, on the inner canvas too.
    void resetTarget() override;
    /// The inner canvas's, taken after what was kept is drawn: the screen as it would have
    /// been.
    ImageId snapshot() override;
    /// Draws what was kept first (it may draw the image), then frees it on the inner canvas.
    void freeImage(ImageId id) override;
    /// The inner canvas's.
    bool imageExists(ImageId id) const override { return inner_.imageExists(id); }
    ///@}

  private:
    /// The state a screen call was made in.
    struct State {
        double alpha = 1;
        Blend blend = Blend::normal;
        int precision = 24;
        bool smooth = true;
    };
    struct Kept {
        State state;
        std::function<void(Canvas&)> call;
    };

    /// A call on the current target: passed on, or kept when it is the screen's in a frame not
    /// drawn. `covers`: it paints over the whole screen.
    void call(std::function<void(Canvas&)> f, bool covers = false);
    void apply(const State& s);

    /// Kept calls past this many are drawn, so a room that never clears stays bounded.
    static constexpr std::size_t kMostKept = 100000;

    Canvas& inner_;
    State state_;
    ImageId target_ = noImage;  ///< the surface drawn into, or noImage for the screen
    bool draw_ = true;
    std::vector<Kept> kept_;  ///< screen calls not drawn yet, oldest first
    std::size_t drawnCalls_ = 0, keptCalls_ = 0;
};

}  // namespace tandrel
