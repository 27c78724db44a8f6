/*
 * Checks the two push buttons, ui_button and ui_button_ani, from pointer input to report and from
 * fields to draw calls. A press on a button shows it down, and the release is completed one frame
 * later: toggle or group state changes first, then the report goes out and the click sounds. Tests
 * therefore step at least one frame after a release before they look for a report. Looks are read
 * from the canvas, whose call list holds the last frame, so it must be fetched again after each
 * step.
 */
#include "tandrel/kit/ui_button.h"
#include "tandrel/kit/ui_button_ani.h"
#include "ui_fixture.h"

namespace tandrel::test {
namespace {

// Records each report with the sender's button state at that moment.
class button_watcher : public Instance {
    TANDREL_TYPE(button_watcher, Instance)

  public:
    std::vector<std::pair<std::string, int>> got;

  protected:
    void onNotify(int, Instance& sender) override {
        // The cast is not checked at run time, so only controls derived from PushButtonBase may
        // name this type as their event object.
        auto& b = static_cast<PushButtonBase&>(sender);
        got.emplace_back(b.uiControlName, b.uiButtonState);
    }
};

class Button : public UiTest {
  protected:
    Button() : watcher(make<button_watcher>(0, 0)) {}
    ui_button& button(double px, double py, const char* name = "b") {
        auto& b = make<ui_button>(px, py);  // 100 x 40
        b.uiControlName = name;
        // The target is the type, not the watcher's handle, because ui_button reports to types
        // only. The fixture's watcher gets the reports as the one instance of that type.
        b.uiEventObject = EventObject::of<button_watcher>();
        b.uiClickSound = 3;
        return b;
    }
    // Press and release fall in separate frames, so the button is drawn down once in between. The
    // report is still outstanding on return, which is why callers step another frame.
    void tapAt(double px, double py) {
        p.press(px, py);
        frames(1);
        p.release(px, py);
        frames(1);
    }
    button_watcher& watcher;
};

// Pointer scripts on a button at (100, 100): "p" press, "m" move, "r" release, each with a
// point inside ("in") or outside ("out"), one frame each; then two frames to complete.
TEST_F(Button, PressSlideAndRelease) {
    struct Step {
        char what;
        bool inside;
    };
    struct Case {
        const char* name;
        int enforce;
        std::vector<Step> steps;
        std::size_t reports;
    };
    // With uiEnforceFocus on, a press must have begun on the button to count, though it may leave
    // and come back. With it off, a press that slides on from elsewhere counts too.
    const Case cases[] = {
        {"press and release on it", 1, {{'p', true}, {'r', true}}, 1},
        {"slide off, release elsewhere", 1, {{'p', true}, {'m', false}, {'r', false}}, 0},
        {"slide off and back", 1, {{'p', true}, {'m', false}, {'m', true}, {'r', true}}, 1},
        {"press elsewhere, slide on", 1, {{'p', false}, {'m', true}, {'r', true}}, 0},
        {"press elsewhere, slide on, no enforce", 0, {{'p', false}, {'m', true}, {'r', true}}, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        KitWorld q;
        auto& w = q.world.create<button_watcher>(0, 0);
        auto& b = q.world.create<ui_button>(100, 100);
        b.uiEventObject = EventObject::of<button_watcher>();
        b.uiEnforceFocus = k.enforce;
        b.uiClickSound = 3;
        for (const Step& s : k.steps) {
            const double px = s.inside ? 150 : 400, py = s.inside ? 120 : 400;
            if (s.what == 'p') q.press(px, py);
            if (s.what == 'm') q.move(px, py);
            if (s.what == 'r') q.release(px, py);
            q.frame();
            if (s.what == 'm') {
                // The pressed look follows the pointer alone. In the "press elsewhere, slide on"
                // case the button is drawn down although its release will report nothing.
                EXPECT_EQ(b.drawpress, s.inside ? 1 : 0);
            }
        }
        EXPECT_TRUE(w.got.empty());  // completed one frame after the release
        q.frames(2);
        EXPECT_EQ(w.got.size(), k.reports);
        EXPECT_EQ(b.drawpress, 0);
        // Sounds match reports one for one, so a press that is given up must stay silent as well.
        EXPECT_EQ(q.sound.played().size(), k.reports);
    }
}

TEST_F(Button, LockedButtonTakesFocusOnly) {
    auto& b = button(100, 100);
    b.uiButtonLocked = 1;
    p.press(150, 120);
    frames(1);
    EXPECT_EQ(b.isFocused, 1);
    EXPECT_EQ(b.drawpress, 0);
    p.release(150, 120);
    // Three frames are more than a release needs to complete, so an empty list means no report,
    // not a late one.
    frames(3);
    EXPECT_TRUE(watcher.got.empty());
    EXPECT_TRUE(p.sound.played().empty());
}

TEST_F(Button, IgnoresThePointerWhenHiddenDisabledOrBlocked) {
    auto& b = button(100, 100);
    // Each flag is off for one whole tap and then put back, so each has to block the pointer by
    // itself.
    for (int* flag : {&b.uiVisible, &b.uiEnabled, &b.uiMouseHandle}) {
        *flag = 0;
        tapAt(150, 120);
        // These frames run while the flag is still off, so a delayed report from this tap cannot
        // be mistaken for one from the next.
        frames(2);
        EXPECT_EQ(b.isFocused, 0);
        *flag = 1;
    }
    EXPECT_TRUE(watcher.got.empty());
}

TEST_F(Button, ToggleReportsTheNewState) {
    auto& b = button(100, 100);
    b.uiIsToggle = 1;
    tapAt(150, 120);
    frames(1);
    tapAt(150, 120);
    frames(1);
    // The watcher reads uiButtonState while it is being notified, so 1 and then 0 shows that the
    // state flips before the report is sent.
    EXPECT_EQ(watcher.got, (std::vector<std::pair<std::string, int>>{{"b", 1}, {"b", 0}}));
}

TEST_F(Button, RadioGroup) {
    auto& a = button(0, 0, "a");
    auto& b = button(0, 100, "b");
    auto& other = button(0, 200, "other");
    auto& ani = make<ui_button_ani>(0, 300);  // another type: not released
    a.uiButtonGroup = b.uiButtonGroup = ani.uiButtonGroup = 1;
    other.uiButtonGroup = 2;
    // Both are put down by hand so that their still being down at the end means something:
    // releasing a group reaches neither another group number nor another button type with the same
    // number.
    other.uiButtonState = ani.uiButtonState = 1;
    tapAt(50, 120);
    frames(1);
    EXPECT_EQ(b.uiButtonState, 1);
    tapAt(50, 20);
    frames(1);
    EXPECT_EQ(a.uiButtonState, 1);
    EXPECT_EQ(b.uiButtonState, 0);
    tapAt(50, 20);  // pressed again: stays down, reports again
    frames(1);
    EXPECT_EQ(a.uiButtonState, 1);
    EXPECT_EQ(other.uiButtonState, 1);
    EXPECT_EQ(ani.uiButtonState, 1);
    EXPECT_EQ(watcher.got.size(), 3u);
}

TEST_F(Button, PressFlashReportsTenFramesAfterTheRelease) {
    auto& b = button(100, 100);
    b.uiPressFlash = 1;
    tapAt(150, 120);
    EXPECT_EQ(b.uiFlashButton, 1);
    int n = 0;
    std::vector<bool> blink;
    // The limit of 30 ends the loop if no report comes, and the count below then fails.
    while (watcher.got.empty() && n < 30) {
        frames(1);
        ++n;
        blink.push_back(calls(DrawOp::roundRect).size() == 3);  // shadow, face, blink
    }
    // The last blink entry is false although the pattern would go on with true, because the flash
    // is already over in the frame that reports.
    EXPECT_EQ(n, 10);
    // Down colour for 3 frames out of every 5 (the counter starts at the release's drawing).
    EXPECT_EQ(blink,
              (std::vector<bool>{true, false, false, true, true, true, false, false, true, false}));

    tapAt(150, 120);
    frames(3);
    tapAt(150, 120);  // a second release within the flash sets the timer again
    frames(12);
    // The first tap of this test gave one report and the two taps above give one between them, so
    // the total is 2 and not 3.
    EXPECT_EQ(watcher.got.size(), 2u);
}

TEST_F(Button, NoEventObjectStillClicks) {
    auto& b = button(100, 100);
    b.uiEventObject = {};
    tapAt(150, 120);
    frames(1);
    EXPECT_EQ(p.sound.played(), std::vector<int>{3});
    b.uiEventObject = watcher.handle();  // an instance: a type-only reporter ignores it
    tapAt(150, 120);
    frames(1);
    EXPECT_TRUE(watcher.got.empty());
    // The report was ignored, but the click still sounds, so the sound does not depend on anyone
    // receiving the report.
    EXPECT_EQ(p.sound.played().size(), 2u);
}

TEST_F(Button, DrawsFaceShadowAndCaption) {
    auto& b = button(100, 100);
    b.uiTextValue = "Play";
    frames(1);
    auto r = calls(DrawOp::roundRect);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].c1, colors::grey);  // the shadow
    // The shadow is the face moved by 3 both ways: 100 + 3 on the left and 100 + 40 + 3 at the
    // bottom.
    EXPECT_EQ(r[0].x1, 103);
    EXPECT_EQ(r[0].y2, 143);
    EXPECT_EQ(r[1].c1, colors::navy);
    EXPECT_EQ(r[1].c2, colors::blue);
    EXPECT_EQ(r[1].x1, 100);
    auto t = calls(DrawOp::text);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].text, "Play");
    EXPECT_EQ(t[0].c1, colors::white);
    EXPECT_EQ(t[0].x1, 150);
    EXPECT_EQ(t[0].y1, 112);  // (40 - 16) / 2
    EXPECT_EQ(t[0].style.valign, VAlign::top);

    b.drawpress = 1;  // down: shifted by (3, 3) in the down colour
    frames(1);
    r = calls(DrawOp::roundRect);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[1].c1, 32768u);
    EXPECT_EQ(r[1].c2, 32768u);
    EXPECT_EQ(r[1].x1, 103);
    EXPECT_EQ(r[1].y1, 103);
    // The caption moves with the face, from the centre at 150 to 153.
    EXPECT_EQ(calls(DrawOp::text)[0].x1, 153);

    b.drawpress = 0;
    b.uiDrawOutline = 1;
    // A second colour of 0 means "use the first". The drawing writes that into the field itself,
    // so uiBackColor2 reads navy afterwards.
    b.uiBackColor2 = 0;
    frames(1);
    r = calls(DrawOp::roundRect);
    ASSERT_EQ(r.size(), 1u);  // no shadow with an outline
    EXPECT_TRUE(r[0].outline);
    EXPECT_EQ(b.uiBackColor2, colors::navy);
}

TEST_F(Button, ImagePlacementAndTrimmedCaption) {
    auto& b = button(100, 100);
    b.uiButtonSprite = p.world.pictures().idOf("ui_icon_star");  // 32 x 32
    b.uiTextValue = "A caption far too wide";
    frames(1);
    auto img = calls(DrawOp::imageStretched);
    ASSERT_EQ(img.size(), 1u);
    EXPECT_EQ(img[0].c1, colors::white);
    // Glyphs are 8 pixels wide. Eleven characters and the "X" make 12 x 8 = 96; one more character
    // would give 104 and no longer fit in 100.
    EXPECT_EQ(calls(DrawOp::text)[0].text, "A caption f");  // + "X" = 96 of 100
    struct Placement {
        int align, alignV;
        double left, top;
    };
    // A 100 x 40 button at (100, 100): 5 pixels from the edges it is aligned to.
    const Placement placements[] = {
        {1, 1, 134, 104}, {0, 0, 105, 105}, {2, 2, 100 + 100 - 32 - 5, 100 + 40 - 32 - 5}};
    // Centred, the star lies at 100 + (100 - 32) / 2 = 134 and 100 + (40 - 32) / 2 = 104. Aligned
    // right and to the bottom, the margin of 5 gives 163 and 103.
    for (const Placement& k : placements) {
        b.uiSpriteAlign = k.align;
        b.uiSpriteAlignV = k.alignV;
        frames(1);
        img = calls(DrawOp::imageStretched);
        EXPECT_EQ(img[0].x1, k.left) << k.align;
        EXPECT_EQ(img[0].y1, k.top) << k.alignV;
    }
    b.uiSpriteScale = 0;
    b.uiSpriteAlign = 2;
    b.uiButtonState = 1;
    frames(1);
    img = calls(DrawOp::imageStretched);
    // The image is at the left margin although uiSpriteAlign is 2, so alignment has no effect once
    // uiSpriteScale is 0.
    EXPECT_EQ(img[0].x1, 105);
    EXPECT_EQ(img[0].x2, 98);
    EXPECT_EQ(img[0].c1, colors::navy);  // tinted uiBackColor when down
}

class AniButton : public UiTest {
  protected:
    ui_button_ani& button() {
        auto& b = make<ui_button_ani>(100, 100);  // 100 x 40
        // The default hover mode 1 would tint and fade the image whenever a test puts the pointer
        // on the button.
        b.uiHoverMode = 0;
        return b;
    }
};

TEST_F(AniButton, ZoomsAboutItsCentre) {
    struct Case {
        double pulse;
        int jello;
        double left, top, w, h;
    };
    // For 0.2 the width is 100 x 1.2 = 120 and the left edge moves out by half the gain, to 90.
    // Plain zoom treats the height alike, 40 x 1.2 = 48 from 96. Jello turns the sign round for
    // the height: 40 x 0.8 = 32 from 104.
    const Case cases[] = {
        {0.2, 0, 90, 96, 120, 48},
        {0.2, 1, 90, 104, 120, 32},     // wider and flatter
        {-0.2, 1, 110, 96, 80, 48},     // narrower and taller
        {0.005, 0, 100, 100, 100, 40},  // under a hundredth: base size
    };
    for (const Case& k : cases) {
        KitWorld q;
        auto& b = q.world.create<ui_button_ani>(100, 100);
        b.uiAniPulse = k.pulse;
        b.uiPulseJello = k.jello;
        q.frame();
        // Index 0 is the shadow, which is drawn first; the face follows it.
        auto face = q.canvas.callsOf(DrawOp::roundRect)[1];
        EXPECT_DOUBLE_EQ(face.x1, k.left) << k.pulse << " " << k.jello;
        EXPECT_DOUBLE_EQ(face.y1, k.top) << k.pulse << " " << k.jello;
        EXPECT_DOUBLE_EQ(face.x2 - face.x1, k.w);
        EXPECT_DOUBLE_EQ(face.y2 - face.y1, k.h);
        EXPECT_DOUBLE_EQ(b.boxWidth(), k.w);  // the hit area follows
    }
}

TEST_F(AniButton, ImageLooks) {
    auto& b = button();
    const ImageId star = p.world.pictures().idOf("ui_icon_star");
    const ImageId starDown = p.world.pictures().idOf("ui_icon_star_down");
    b.uiButtonSprite = star;
    b.uiTextValue = "Go";
    b.uiAniWobble = 10;
    b.uiAlpha = 0.9;
    b.uiAniFading = 0.3;
    frames(1);
    auto img = calls(DrawOp::image);
    ASSERT_EQ(img.size(), 1u);
    EXPECT_EQ(img[0].x1, 134);  // no margins
    EXPECT_EQ(img[0].angle, 10);
    // The fading is taken off the control's own alpha: 0.9 - 0.3.
    EXPECT_DOUBLE_EQ(img[0].alpha, 0.6);
    EXPECT_EQ(calls(DrawOp::text)[0].angle, 10);  // the caption turns with the image

    // Without a down image the normal one is tinted with the back colour. Once uiButtonSpriteDown
    // is set, that image takes its place, moved by 3 from 134 to 137.
    b.drawpress = 1;
    frames(1);
    img = calls(DrawOp::image);
    EXPECT_EQ(img[0].image, star);
    EXPECT_EQ(img[0].c1, colors::navy);
    b.uiButtonSpriteDown = starDown;
    frames(1);
    EXPECT_EQ(calls(DrawOp::image)[0].image, starDown);
    EXPECT_EQ(calls(DrawOp::image)[0].x1, 137);

    b.drawpress = 0;
    b.uiEnabled = 0;
    frames(1);
    // The disabled look sets the alpha to 0.5 in place of the 0.6 worked out from uiAlpha and the
    // fading.
    EXPECT_DOUBLE_EQ(calls(DrawOp::image)[0].alpha, 0.5);

    b.uiSpriteScale = 0;
    frames(1);
    // With scaling off the image is stretched over the full width, here 100 pixels for a 32-pixel
    // star.
    EXPECT_EQ(calls(DrawOp::image)[0].xscale, 100.0 / 32);
    b.uiSpriteScale = 1;
    frames(1);
    // The image was centred at the start, but the fields themselves now read 0. Turning
    // uiSpriteScale back on does not restore the old alignment, so a caller that wants it must set
    // it again.
    EXPECT_EQ(b.uiSpriteAlign, 0);
    EXPECT_EQ(b.uiSpriteAlignV, 0);
}

TEST_F(AniButton, CaptionWithoutImageDoesNotTurn) {
    auto& b = button();
    b.uiTextValue = "Go";
    b.uiAniWobble = 10;
    // A fixed place is counted from the button's left edge, so the caption is drawn at 100 + 20
    // instead of the centre, 150.
    b.uiTextFixedX = 20;
    frames(1);
    auto t = calls(DrawOp::text);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].angle, 0);
    EXPECT_EQ(t[0].x1, 120);
    EXPECT_EQ(t[0].y1, 120);  // the middle, aligned there
    EXPECT_EQ(t[0].style.valign, VAlign::middle);
    b.drawpress = 1;
    frames(1);
    EXPECT_EQ(calls(DrawOp::text)[0].x1, 126);  // a fixed place moves by twice the offset
}

TEST_F(AniButton, TouchKeyBalloon) {
    for (const char* caption : {"K", ""}) {  // the balloon does not depend on a caption
        SCOPED_TRACE(caption);
        KitWorld q;
        auto& b = q.world.create<ui_button_ani>(100, 100);  // 100 x 40
        b.uiHoverMode = 0;
        b.uiTouchKey = 1;
        b.uiTextValue = caption;
        // The pointer stays down from here on, as the balloon is shown only while the button is
        // pressed.
        q.press(150, 120);
        q.frames(2);
        auto r = q.canvas.callsOf(DrawOp::roundRect);
        ASSERT_EQ(r.size(), 4u);  // shadow, face, balloon back and front
        // The balloon is wider than the key by 5 on either side, 95 to 205, and starts 70 above
        // its top edge, so it stays visible beyond a finger on the key.
        EXPECT_EQ(r[2].x1, 95);
        EXPECT_EQ(r[2].y1, 30);
        EXPECT_EQ(r[2].x2, 205);
        EXPECT_EQ(r[2].c1, colors::grey);
        EXPECT_EQ(r[3].c1, colors::darkGreen);
        auto t = q.canvas.callsOf(DrawOp::text);
        if (*caption) {
            ASSERT_EQ(t.size(), 2u);
            // The first text is the caption on the face; the second is its copy in the balloon,
            // centred on the button and half as large again.
            EXPECT_EQ(t[1].xscale, 1.5);
            EXPECT_EQ(t[1].x1, 150);
            EXPECT_EQ(t[1].y1, 65);
        } else {
            EXPECT_TRUE(t.empty());
        }
        // Sliding off takes the balloon away at once, even with the pointer still down, and leaves
        // just shadow and face.
        q.move(400, 400);
        q.frame();
        EXPECT_EQ(q.canvas.callsOf(DrawOp::roundRect).size(), 2u);
    }
}

TEST_F(AniButton, HoverTintsAndFadesTheImage) {
    auto& b = make<ui_button_ani>(100, 100);  // hover mode 1 by default
    b.uiButtonSprite = p.world.pictures().idOf("ui_icon_star");
    p.move(150, 120);
    frames(1);
    auto img = calls(DrawOp::image)[0];
    EXPECT_EQ(img.c1, colors::darkGrey);
    // Hover mode 1 sets a fading of 0.2, which is taken off the full alpha of 1.
    EXPECT_DOUBLE_EQ(img.alpha, 0.8);
}

TEST_F(AniButton, ReportsToAnInstance) {
    auto& r1 = make<receiver>(0, 0);
    auto& r2 = make<receiver>(0, 0);
    auto& b = button();
    // Unlike ui_button, this type also reports to a single instance. r1 has the same type and must
    // hear nothing, which tells an instance target from a type target.
    b.uiEventObject = r2.handle();
    b.uiEventNum = 4;
    p.tap(150, 120);
    frames(2);
    EXPECT_TRUE(r1.got.empty());
    ASSERT_EQ(r2.got.size(), 1u);
    EXPECT_EQ(r2.got[0].number, 4);
}

}  // namespace
}  // namespace tandrel::test
