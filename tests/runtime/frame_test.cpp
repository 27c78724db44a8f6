// The frame's order, timers, creation and destruction within a frame.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "probe.h"

namespace tandrel::test {
namespace {

// The log holds one "name:event" string for each thing that happened, in order. Both filters keep
// that order, so a test can compare the sequence of one instance or of one event across instances.
struct Fixture : ProbeWorld {
    // rfind with start position 0 can match only at the front, so this is a starts-with test.
    // Prefixes are cut short on purpose: "a:p" takes in "a:press" but not "a:globalPress".
    Log only(const std::string& prefix) const {
        Log out;
        std::copy_if(log.begin(), log.end(), std::back_inserter(out),
                     [&](const std::string& s) { return s.rfind(prefix, 0) == 0; });
        return out;
    }
    // The colon belongs in the suffix: ":draw" picks "a:draw" and leaves out "a:beginDraw" and
    // "a:endDraw".
    Log ending(const std::string& suffix) const {
        Log out;
        std::copy_if(log.begin(), log.end(), std::back_inserter(out),
                     [&](const std::string& s) { return s.ends_with(suffix); });
        return out;
    }
};

// All input is queued before the single frame, so one log shows every phase once. A timer set to 1
// before the frame fires in it, and a key that goes down also counts as held in the same frame.
TEST_F(Fixture, PhasesRunInTheFrameOrder) {
    Probe& a = make("a");
    a.sprite = square;
    a.setTimer(0, 1);
    p.world.input().typeText("");
    p.press(5, 5);
    p.keyDown(65);
    p.wheel(1);
    p.frame();
    EXPECT_EQ(log, (Log{"a:beginStep", "a:timer0", "a:press", "a:held", "a:globalPress", "a:wheel1",
                        "a:keyDown65", "a:keyHeld65", "a:step", "a:endStep", "a:beginDraw",
                        "a:draw", "a:endDraw"}));
}

TEST_F(Fixture, PointerEventsFollowTheHitShape) {
    Probe& a = make("a", 100, 100);
    a.sprite = square;
    p.press(105, 105);
    p.frame();
    p.release(150, 150);  // released outside: no release on it, and it is left
    p.frame();
    EXPECT_EQ(only("a:p"), (Log{"a:press"}));
    // "a:r" would match a release on the instance; the global one starts with "a:g" and is checked
    // apart.
    EXPECT_EQ(only("a:r"), Log{});
    EXPECT_EQ(only("a:leave"), (Log{"a:leave"}));
    EXPECT_EQ(only("a:globalRelease"), (Log{"a:globalRelease"}));
}

TEST_F(Fixture, APressAfterAReleaseInOneFrameWaitsForTheNextFrame) {
    // A quick second tap between two frames: the first tap's release must not complete the
    // second press (a button there would see a whole press and release at once).
    Probe& a = make("a", 100, 100);
    // The sprite sits at 100, 100, so the first tap at 5, 5 misses it and the second press at 105,
    // 105 hits.
    a.sprite = square;
    p.press(5, 5);
    p.release(5, 5);
    p.press(105, 105);
    p.frame();
    // The whole list is compared, so a press or held event that leaked in from the waiting second
    // press would fail here.
    EXPECT_EQ(only("a:"), (Log{"a:beginStep", "a:globalPress", "a:globalRelease", "a:step",
                               "a:endStep", "a:beginDraw", "a:draw", "a:endDraw"}));
    log.clear();
    p.frame();
    EXPECT_EQ(only("a:p"), (Log{"a:press"}));
    EXPECT_EQ(only("a:r"), Log{});
    // The waiting press has had no release of its own yet; the earlier release belonged to the
    // first tap.
    EXPECT_TRUE(p.world.input().pointerHeld());
    p.release(105, 105);
    p.frame();
    EXPECT_EQ(only("a:r"), (Log{"a:release"}));
}

// A finger's press area goes with its press, in order: a mouse press after a finger's tap
// in one frame waits, and is the mouse's when it comes. A bad target is no finger's.
TEST_F(Fixture, ATouchTargetGoesWithItsPress) {
    InputState& in = p.world.input();
    in.touchDown(30);
    EXPECT_TRUE(in.pointerTouch());
    EXPECT_EQ(in.touchTarget(), 30);
    in.pointerUp();
    in.pointerDown();                 // waits for the next frame
    EXPECT_EQ(in.touchTarget(), 30);  // this frame's release is the finger's
    p.frame();
    EXPECT_TRUE(in.pointerPressed());
    EXPECT_FALSE(in.pointerTouch());
    EXPECT_EQ(in.touchTarget(), 0);
    // The release and the frame come first so that no older press or release is pending. Without
    // them the touch would wait its turn, and pointerTouch() would be false for the wrong reason.
    for (const double bad : {0.0, -5.0, std::nan(""), HUGE_VAL}) {
        in.pointerUp();
        p.frame();
        in.touchDown(bad);
        EXPECT_FALSE(in.pointerTouch()) << bad;
    }
}

TEST_F(Fixture, KeysGoDownAreHeldAndGoUp) {
    make("a");
    p.keyDown(17);
    p.frame();
    p.frame();
    p.keyUp(17);
    p.frame();
    // The down frame gives both keyDown and keyHeld, the second frame keyHeld alone, and the up
    // frame keyUp with no keyHeld.
    EXPECT_EQ(only("a:key"), (Log{"a:keyDown17", "a:keyHeld17", "a:keyHeld17", "a:keyUp17"}));
}

TEST_F(Fixture, TimerFiresExactlyNFramesLaterAndCanRearmItself) {
    Probe& a = make("a");
    p.frame();         // frame 0
    a.setTimer(0, 3);  // set between frames 0 and 1
    a.timerRearm = 2;
    p.frames(8);  // frames 1..8
    // Set to 3 before frame 1, the timer counts frames 1, 2 and 3 and fires in 3. Rearmed with 2
    // from its own event, it fires in 5 and 7; the frame of the rearming does not count. The next
    // would be 9, past the end of the run.
    EXPECT_EQ(a.timerFrames, (std::vector<long>{3, 5, 7}));
}

TEST_F(Fixture, TimerSetDuringStepFiresNFramesLater) {
    struct Setter : Probe {
        void onStep() override {
            if (world().frameCount() == 2) setTimer(11, 4);
        }
    };
    Setter& s = make<Setter>("s");
    p.frames(10);
    // Steps run after the timer phase, so the frame of the setting does not count: set in frame 2
    // with 4, it counts frames 3 to 6.
    EXPECT_EQ(s.timerFrames, (std::vector<long>{6}));
    // A timer that has fired and was not set again reads -1.
    EXPECT_EQ(s.timer(11), -1);
}

TEST_F(Fixture, InstanceCreatedDuringStepIsDrawnButDoesNotStep) {
    struct Spawner : Probe {
        Log* childLog = nullptr;
        void onStep() override {
            Probe::onStep();
            // The child is made through the world and not through make(), so its log is hooked up
            // by hand. The frame check limits it to one child.
            if (world().frameCount() == 0) world().create<Probe>(0, 0).log = log;
        }
    };
    make<Spawner>("s");
    p.frame();
    // Begin step was over before the child existed, and the step phase under way does not take in
    // newcomers. It joins from end step on.
    EXPECT_EQ(only("p:"), (Log{"p:endStep", "p:beginDraw", "p:draw", "p:endDraw"}));
}

TEST_F(Fixture, DestroyedInstanceIsSkippedAndItsHandleResolvesToNothing) {
    Probe& victim = make("v");
    const Handle h = victim.handle();
    struct Killer : Probe {
        Handle target;
        void onStep() override { world().destroy(target); }
    };
    // The killer is made after its victim, so the victim's step has already run when the destroy
    // comes.
    make<Killer>("k").target = h;
    p.frame();
    // The destroy event runs at once, and neither end step nor drawing follows in the same frame.
    EXPECT_EQ(only("v:"), (Log{"v:beginStep", "v:step", "v:destroy"}));
    EXPECT_EQ(p.world.get(h), nullptr);
    // The slot is reused by a newcomer; the old handle still names nothing.
    Probe& newcomer = make("n");
    // With the slot equal, only the serial in the handle can tell the newcomer from the dead
    // instance.
    EXPECT_EQ(newcomer.handle().slot, h.slot);
    EXPECT_EQ(p.world.get(h), nullptr);
    EXPECT_EQ(p.world.get(newcomer.handle()), &newcomer);
}

TEST_F(Fixture, InstanceCanDestroyItselfInsideItsOwnEvent) {
    struct Suicidal : Probe {
        void onStep() override {
            destroy();
            destroy();  // twice is harmless
            // Logging after destroy() uses the object's own members, so the instance must stay in
            // memory until its event returns.
            say("stillHere");
        }
    };
    Suicidal& s = make<Suicidal>("s");
    const Handle h = s.handle();
    p.frames(2);
    // The destroy event appears once despite two calls, and before "stillHere", so it runs inside
    // destroy() and not at the end of the frame.
    EXPECT_EQ(only("s:"), (Log{"s:beginStep", "s:destroy", "s:stillHere"}));
    EXPECT_EQ(p.world.get(h), nullptr);
    EXPECT_EQ(p.world.instances().size(), 0u);
}

TEST_F(Fixture, DrawsByDepthWithTiesInCreationOrder) {
    make("a").depth = 0;
    make("b").depth = 10;
    make("c").depth = -5;
    make("d").depth = 10;
    p.frame();
    // Greater depth is drawn first and so lies further back: 10, 10, 0, -5. The two at 10 keep
    // their creation order, b before d.
    EXPECT_EQ(ending(":draw"), (Log{"b:draw", "d:draw", "a:draw", "c:draw"}));
    p.world.first<Probe>()->depth = 20;  // a moves to the back
    log.clear();
    p.frame();
    EXPECT_EQ(ending(":draw"), (Log{"a:draw", "b:draw", "d:draw", "c:draw"}));
}

}  // namespace
}  // namespace tandrel::test

namespace tandrel::test {
namespace {

TEST_F(Fixture, EffectsDrawBelowOrAboveTheInstancesAndFade) {
    struct Liner : Probe {
        // The rectangle marks the place of the instances' drawing among the ellipses of the
        // effects.
        void onDraw(Canvas& c) override { c.rect(0, 0, 1, 1, colors::red, false); }
    };
    make<Liner>("l");
    p.world.effects().create(EffectKind::flare, 5, 5, EffectSize::small, colors::white,
                             EffectLayer::below);
    p.world.effects().create(EffectKind::spark, 5, 5, EffectSize::large, colors::yellow,
                             EffectLayer::above);
    p.frame();
    std::vector<DrawOp> ops;
    // Other canvas calls are dropped, so only the order of effects and instance counts.
    for (const DrawCall& c : p.canvas.calls())
        if (c.op == DrawOp::ellipse || c.op == DrawOp::rect) ops.push_back(c.op);
    EXPECT_EQ(ops, (std::vector<DrawOp>{DrawOp::ellipse, DrawOp::rect, DrawOp::ellipse}));
    EXPECT_EQ(p.canvas.callsOf(DrawOp::ellipse).front().blend, Blend::add);
    p.frames(30);
    EXPECT_EQ(p.world.effects().count(), 0u);
    p.world.effects().create(EffectKind::flare, 0, 0, EffectSize::medium, colors::white,
                             EffectLayer::below);
    // Clearing takes effect at once, with no frame needed in between.
    p.world.effects().clear();
    EXPECT_EQ(p.world.effects().count(), 0u);
}

}  // namespace
}  // namespace tandrel::test

namespace tandrel::test {
namespace {

TEST_F(Fixture, TimerSetByAnotherTimersEventWaitsWholeFrames) {
    struct Chain : Probe {
        void onTimer(int n) override {
            Probe::onTimer(n);
            if (n == 1) setTimer(2, 3);  // a higher index, visited later in the same phase
        }
    };
    Chain& c = make<Chain>("c");
    c.setTimer(1, 1);
    p.frames(6);
    EXPECT_EQ(only("c:timer"), (Log{"c:timer1", "c:timer2"}));
    // Timer 1 fires in frame 0 and sets timer 2 to 3. If the phase still under way counted timer 2
    // down as well, it would fire in frame 2, not 3.
    EXPECT_EQ(c.timerFrames, (std::vector<long>{0, 3}));
}

}  // namespace
}  // namespace tandrel::test
