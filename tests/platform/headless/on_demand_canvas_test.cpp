#include "tandrel/headless/on_demand_canvas.h"

#include <gtest/gtest.h>

#include <vector>

#include "tandrel/headless/recording_canvas.h"

namespace tandrel {
namespace {

std::vector<DrawOp> ops(const RecordingCanvas& c) {
    std::vector<DrawOp> out;
    for (const DrawCall& call : c.calls()) out.push_back(call.op);
    return out;
}

class OnDemand : public testing::Test {
  protected:
    RecordingCanvas inner;
    OnDemandCanvas canvas{inner};
};

// A frame not drawn reaches the inner canvas only where the game could tell: measuring, the
// drawing state, surfaces and what is drawn into them.
TEST_F(OnDemand, AFrameNotDrawnStillMeasuresAndFillsSurfaces) {
    canvas.setDrawing(false);
    canvas.clear(colors::black, 1);
    canvas.rect(0, 0, 10, 10, colors::red, false);
    const ImageId s = canvas.createSurface(8, 8);
    canvas.setTarget(s);
    canvas.line(0, 0, 8, 8, 1, colors::white);
    canvas.resetTarget();
    canvas.setAlpha(0.25);
    EXPECT_EQ(canvas.textWidth(0, "four"), inner.textWidth(0, "four"));
    EXPECT_EQ(canvas.alpha(), 0.25);
    EXPECT_EQ(ops(inner), (std::vector{DrawOp::createSurface, DrawOp::setTarget, DrawOp::line,
                                       DrawOp::resetTarget}));
    EXPECT_EQ(inner.calls()[2].target, s);
    EXPECT_EQ(canvas.keptCalls(), 2u);
}

// A snapshot takes the screen as the last frame left it: what was kept is drawn first, each
// call in the state it was made in, and the state and target are as they were after.
TEST_F(OnDemand, ASnapshotDrawsTheKeptFrameFirst) {
    const ImageId s = canvas.createSurface(8, 8);
    canvas.setDrawing(false);
    canvas.clear(colors::navy, 1);  // the first frame, covered by the next one's clear
    canvas.text(1, 2, "gone", TextStyle{});
    canvas.clear(colors::black, 1);
    canvas.setAlpha(0.5);
    canvas.setBlend(Blend::add);
    canvas.text(3, 4, "kept", TextStyle{});
    canvas.setAlpha(1);
    canvas.setBlend(Blend::normal);
    canvas.setTarget(s);
    inner.resetLog();

    canvas.snapshot();
    EXPECT_EQ(ops(inner), (std::vector{DrawOp::resetTarget, DrawOp::clear, DrawOp::text,
                                       DrawOp::setTarget, DrawOp::snapshot}));
    const DrawCall& text = inner.calls()[2];
    EXPECT_EQ(text.text, "kept");
    EXPECT_EQ(text.alpha, 0.5);
    EXPECT_EQ(text.blend, Blend::add);
    EXPECT_EQ(text.target, noImage);
    EXPECT_EQ(inner.alpha(), 1);
    EXPECT_EQ(inner.blend(), Blend::normal);
    EXPECT_EQ(inner.calls()[3].image, s);

    // Drawn once: a second snapshot draws nothing again.
    inner.resetLog();
    canvas.snapshot();
    EXPECT_EQ(ops(inner), std::vector{DrawOp::snapshot});
}

// A drawn frame goes straight through; its clear makes what was kept before it moot, and a
// frame that draws without one first catches up.
TEST_F(OnDemand, ADrawnFrameGoesStraightThrough) {
    canvas.setDrawing(false);
    canvas.clear(colors::black, 1);
    canvas.line(0, 0, 1, 1, 1, colors::red);
    canvas.setDrawing(true);
    canvas.clear(colors::white, 1);
    canvas.rect(0, 0, 2, 2, colors::red, true);
    EXPECT_EQ(ops(inner), (std::vector{DrawOp::clear, DrawOp::rect}));

    inner.resetLog();
    canvas.setDrawing(false);
    canvas.clear(colors::black, 1);
    canvas.setDrawing(true);
    canvas.clear(colors::black, 0.5);  // a veil over the kept frame, not a new one
    EXPECT_EQ(ops(inner), (std::vector{DrawOp::clear, DrawOp::clear}));
    EXPECT_EQ(inner.calls()[1].alpha, 0.5);
}

}  // namespace
}  // namespace tandrel
