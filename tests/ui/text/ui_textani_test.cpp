#include "tandrel/kit/ui_textani.h"

#include "tandrel/kit/ui_ani_control.h"
#include "tandrel/runtime/path.h"
#include "ui/core/ui_fixture.h"

namespace tandrel::test {
namespace {

// The recording canvas's font 0 is 8 x 16 a glyph, font 1 12 x 24; the control's base image
// is 200 x 40 and the world runs at 30 frames a second.
class TextAni : public UiTest {
  protected:
    // A text that restarts in the next frame's step.
    ui_textani& text(const char* s, double x = 100, double y = 50) {
        auto& t = make<ui_textani>(x, y);
        t.uiTextValue = s;
        t.uiAnimated = 1;
        return t;
    }
    int addPath(std::vector<PathPoint> points) {
        return p.world.paths().add(Path("test", std::move(points)));
    }
    std::vector<DrawCall> letters() const { return calls(DrawOp::text); }
    std::string shown() const {
        std::string s;
        for (const DrawCall& c : letters()) s += c.text;
        return s;
    }
};

// ============================================================================ oscillators

TEST_F(TextAni, OscillatorsOvershootTheirBoundsByOneStepAndTurn) {
    struct Case {
        const char* name;
        double wobble, pulse, fading;
        double ui_textani::*value;
        std::vector<double> first;  // values after draws 1, 2, ...
    };
    std::vector<double> wobble;
    for (int v = 1; v <= 11; ++v) wobble.push_back(v);
    for (int v = 10; v >= -11; --v) wobble.push_back(v);
    for (int v = -10; v <= 1; ++v) wobble.push_back(v);  // 44 draws later: back at 0, then 1
    const Case cases[] = {
        {"wobble 10 at speed 1", 10, 0, 0, &ui_textani::CurWobble, wobble},
        {"fading at speed 0.03", 0, 0, 0.1, &ui_textani::CurFading, {1.03, 1.00, 0.97, 0.94}},
        {"pulse 0.02 at speed 0.01",
         0,
         0.02,
         0,
         &ui_textani::CurPulse,
         {1.01, 1.02, 1.03, 1.02, 1.01, 1.0, 0.99, 0.98, 0.97, 0.98}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        KitWorld q;
        auto& t = q.world.create<ui_textani>(0, 0);
        t.uiTextValue = "Hi";
        t.uiWobble = k.wobble;
        t.uiPulse = k.pulse;
        t.uiFading = k.fading;
        t.uiAnimated = 1;
        for (std::size_t i = 0; i < k.first.size(); ++i) {
            q.frame();
            ASSERT_NEAR(t.*k.value, k.first[i], 1e-9) << "draw " << i + 1;
        }
    }
}

TEST_F(TextAni, OscillatorLeftOutsideAShrunkRangeComesBack) {
    auto& t = text("Hi");
    t.uiWobble = 10;
    frames(11);
    EXPECT_EQ(t.CurWobble, 11);
    // Restarted with a smaller wobble, from the current phase: it heads back into the range
    // instead of flipping between 10 and 11 for ever.
    t.uiWobble = 5;
    t.uiAnimated = 1;
    frames(7);
    EXPECT_EQ(t.CurWobble, 4);
    frames(20);
    EXPECT_LE(std::abs(t.CurWobble), 6);
}

// ============================================================================ effects

TEST_F(TextAni, EffectsGiveEachLetterItsRotationAlphaAndScale) {
    // Three draws with wobble 10, pulse 0.1 and fading 0.5: CurWobble 3, CurPulse 1.03,
    // CurFading 0.97. The letters of "ab cd" are a, b, space, c, d.
    struct Case {
        const char* name;
        int effect;
        double wobble, pulse, fading;
        std::vector<double> rot, alpha, zoom;
    };
    const Case cases[] = {
        // In a row nothing resets the rotation, so effect 0 sums the wobble: 1 + 2 + 3.
        {"0 adds the wobble",
         0,
         10,
         0.1,
         0.5,
         {6, 6, 6, 6, 6},
         {.97, .97, .97, .97, .97},
         {1.03, 1.03, 1.03, 1.03, 1.03}},
        {"1 odd against even letters",
         1,
         10,
         0.1,
         0.5,
         {3, -3, 3, -3, 3},
         {.97, .53, .97, .53, .97},
         {1.03, .97, 1.03, .97, 1.03}},
        {"1 with the wobble alone",
         1,
         10,
         0,
         0,
         {3, -3, 3, -3, 3},
         {1, 1, 1, 1, 1},
         {1, 1, 1, 1, 1}},
        // The space takes the second word's sign.
        {"2 word against word",
         2,
         10,
         0.1,
         0.5,
         {3, 3, -3, -3, -3},
         {.97, .97, .97, .97, .97},
         {1.03, 1.03, .97, .97, .97}},
        {"2 with the pulse alone",
         2,
         0,
         0.1,
         0,
         {0, 0, 0, 0, 0},
         {1, 1, 1, 1, 1},
         {1.03, 1.03, .97, .97, .97}},
        // No letter typed yet: 10 frames a letter, the first when the counter reaches 11.
        {"3 typewriter", 3, 10, 0.1, 0.5, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {1, 1, 1, 1, 1}},
        {"4 is none", 4, 10, 0.1, 0.5, {0, 0, 0, 0, 0}, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        KitWorld q;
        auto& t = q.world.create<ui_textani>(100, 50);
        t.uiTextValue = "ab cd";
        t.uiTextEffect = k.effect;
        t.uiWobble = k.wobble;
        t.uiPulse = k.pulse;
        t.uiFading = k.fading;
        t.uiAnimated = 1;
        q.frames(3);
        ASSERT_EQ(t.letterCount(), 5);
        const auto drawn = q.canvas.callsOf(DrawOp::text);
        std::size_t d = 0;
        for (std::size_t i = 0; i < 5; ++i) {
            EXPECT_NEAR(t.uiCArrayRot[i], k.rot[i], 1e-9) << "letter " << i + 1;
            EXPECT_NEAR(t.uiCArrayAlpha[i], k.alpha[i], 1e-9) << "letter " << i + 1;
            EXPECT_NEAR(t.uiCArrayZoom[i], k.zoom[i], 1e-9) << "letter " << i + 1;
            if (k.alpha[i] == 0) continue;  // an unseen letter is not drawn at all
            ASSERT_LT(d, drawn.size());
            const DrawCall& c = drawn[d++];
            EXPECT_EQ(c.text, t.uiCArray[i]);
            EXPECT_NEAR(c.angle, k.rot[i], 1e-9);
            EXPECT_NEAR(c.alpha, k.alpha[i], 1e-9);
            EXPECT_NEAR(c.xscale, k.zoom[i], 1e-9);
            EXPECT_NEAR(c.yscale, k.zoom[i], 1e-9);
        }
        EXPECT_EQ(d, drawn.size());
    }
}

TEST_F(TextAni, EvenLettersAboveFullAlphaDrawOpaque) {
    auto& t = text("ab");
    t.uiTextEffect = 1;
    t.uiFading = 0.8;
    frames(20);  // CurFading 1.03, 1.00, ... 0.46
    ASSERT_NEAR(t.CurFading, 0.46, 1e-9);
    EXPECT_NEAR(t.uiCArrayAlpha[1], 1.34, 1e-9);
    const auto drawn = letters();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_NEAR(drawn[0].alpha, 0.46, 1e-9);
    EXPECT_EQ(drawn[1].alpha, 1);
}

TEST_F(TextAni, TypewriterRevealsALetterEveryFpsDivSpeedFrames) {
    struct Case {
        double speed;
        int frames;
        std::string shown;
    };
    // The counter starts at 1 and is 1 + n after n frames; a letter more whenever it is 1
    // past a multiple of the interval (30 div speed frames).
    const Case cases[] = {
        {3, 9, ""},      {3, 10, "T"},  {3, 19, "T"},    {3, 20, "Ty"},
        {3, 40, "Type"}, {15, 2, "T"},  {15, 8, "Type"}, {15, 30, "Typewriter"},  // every 2 frames
        {20, 3, "Typ"},                  // too fast: every frame
        {0, 100, ""},    {-3, 100, ""},  // no rate: held
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << "speed " << k.speed << ", " << k.frames << " frames");
        KitWorld q;
        auto& t = q.world.create<ui_textani>(0, 0);
        t.uiTextValue = "Typewriter";
        t.uiTextEffect = 3;
        t.uiTypeSpeed = k.speed;
        t.uiAnimated = 1;
        q.frames(k.frames);
        std::string s;
        for (const DrawCall& c : q.canvas.callsOf(DrawOp::text)) s += c.text;
        EXPECT_EQ(s, k.shown);
    }
}

TEST_F(TextAni, TypewriterPhaseFollowsTheCounterNotTheRestart) {
    auto& t = text("Typewriter");
    t.uiTextEffect = 3;
    frames(15);  // counter 16
    EXPECT_EQ(shown(), "T");
    t.uiAnimated = 1;  // restarts hidden; the next letter still comes at counter 21
    frames(1);
    EXPECT_EQ(shown(), "");
    frames(4);
    EXPECT_EQ(shown(), "T");
}

// ============================================================================ placing

TEST_F(TextAni, RowSitsAcrossTheBoxByAlignAni) {
    struct Case {
        int alignAni, align, alignV;
        double yscale;
        double left, top;  // the first letter's point
        HAlign h;
        VAlign v;
    };
    // "Welcome!" in font 1 is 96 x 24; the box is 200 x 40 at (100, 50). The row starts at
    // 105, 152, 196 or 100 across and at 58 down; each letter's point lies in its 12-wide cell
    // as its own alignment says (the control's default: the middle of the cell).
    const Case cases[] = {
        {0, 0, 0, 1, 105, 58, HAlign::left, VAlign::top},
        {1, 0, 0, 1, 152, 58, HAlign::left, VAlign::top},
        {2, 0, 0, 1, 196, 58, HAlign::left, VAlign::top},
        {7, 0, 0, 1, 100, 58, HAlign::left, VAlign::top},
        {1, 1, 1, 1, 158, 70, HAlign::center, VAlign::middle},
        {1, 2, 2, 1, 164, 82, HAlign::right, VAlign::bottom},
        // 144 x 36: the whole text is measured at uiYscale, the letters at uiXscale.
        {1, 0, 0, 1.5, 128, 52, HAlign::left, VAlign::top},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << "alignAni " << k.alignAni << ", align " << k.align
                                          << ", yscale " << k.yscale);
        KitWorld q;
        auto& t = q.world.create<ui_textani>(100, 50);
        t.uiTextValue = "Welcome!";
        t.uiFont = 1;
        t.uiAlignAni = k.alignAni;
        t.uiAlign = k.align;
        t.uiAlignV = k.alignV;
        t.uiYscale = k.yscale;
        t.uiAnimated = 1;
        q.frame();
        const auto drawn = q.canvas.callsOf(DrawOp::text);
        ASSERT_EQ(drawn.size(), 8u);
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_EQ(drawn[i].x1, k.left + 12.0 * static_cast<double>(i));
            EXPECT_EQ(drawn[i].y1, k.top);
            EXPECT_EQ(drawn[i].style.font, 1);
            EXPECT_EQ(drawn[i].style.halign, k.h);
            EXPECT_EQ(drawn[i].style.valign, k.v);
        }
    }
}

TEST_F(TextAni, RowAdvancesByEachLettersScaleRoundedUp) {
    auto& t = text("abc", 0, 0);
    t.uiXscale = 1.1;  // each letter 8.8 wide: steps of 9
    frames(1);
    const auto drawn = letters();
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[1].x1 - drawn[0].x1, 9);
    EXPECT_EQ(drawn[2].x1 - drawn[1].x1, 9);
    EXPECT_DOUBLE_EQ(drawn[0].xscale, 1.1);
}

TEST_F(TextAni, LettersKeepTheirLookUntilTheNextRestart) {
    auto& t = text("Hi");
    t.uiTextColor = colors::yellow;
    frames(1);
    t.uiTextValue = "Bye";
    t.uiTextColor = colors::red;
    t.uiAlpha = 0.5;
    frames(1);
    EXPECT_EQ(shown(), "Hi");
    EXPECT_EQ(letters()[0].c1, colors::yellow);
    EXPECT_EQ(letters()[0].alpha, 1);
    t.uiAnimated = 1;
    frames(1);
    EXPECT_EQ(shown(), "Bye");
    EXPECT_EQ(letters()[0].c1, colors::red);
    EXPECT_EQ(letters()[0].alpha, 0.5);
}

TEST_F(TextAni, LettersAreWholeCharacters) {
    text("\xc3\xa9t\xc3\xa9");  // été
    frames(1);
    const auto drawn = letters();
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0].text, "\xc3\xa9");
    EXPECT_EQ(drawn[2].x1 - drawn[1].x1, 8);
}

// ============================================================================ paths

TEST_F(TextAni, LettersRunEndToEndAlongThePathAndTurnWithIt) {
    // Right along y = 100 for 40 pixels, then straight down.
    const int path = addPath({{0, 100}, {40, 100}, {40, 200}});
    auto& t = text("abcdefgh", 500, 300);
    t.uiAlign = 0;
    t.uiPath = path;
    t.uiPathSpeed = 0;  // held at the start
    frames(1);
    EXPECT_EQ(t.CurInMotion, 1);
    EXPECT_DOUBLE_EQ(t.pathPosition, 0.0005);
    const auto drawn = letters();
    ASSERT_EQ(drawn.size(), 8u);
    // 140 long: the first letter at 0.07 pixels, then every 8 pixels.
    EXPECT_NEAR(drawn[0].x1, 0.07, 1e-6);
    EXPECT_NEAR(drawn[0].y1, 100, 1e-6);
    EXPECT_NEAR(drawn[1].x1, 8.07, 1e-6);
    EXPECT_NEAR(drawn[0].angle, 0, 1e-6);
    EXPECT_NEAR(drawn[6].x1, 40, 1e-6);  // 48.07 along: on the way down
    EXPECT_NEAR(drawn[6].y1, 108.07, 1e-6);
    EXPECT_NEAR(drawn[6].angle, 270, 1e-6);
    EXPECT_GT(drawn[4].angle, 270);  // the one across the corner points down and right
    // The control itself follows the path from where it stood.
    EXPECT_NEAR(t.x, 500.07, 1e-6);
    EXPECT_EQ(t.y, 300);

    // Centred letters take the middle of their stretch of the curve as their point.
    t.uiAlign = 1;
    frames(1);
    EXPECT_NEAR(letters()[0].x1, 4.07, 1e-6);
    EXPECT_NEAR(letters()[6].y1, 112.07, 1e-6);
    EXPECT_NEAR(letters()[6].angle, 270, 1e-6);
}

TEST_F(TextAni, PathRuns) {
    // A path 400 long; the text "abc" is 24 wide.
    struct Case {
        const char* name;
        double speed;
        int absolute;
    };
    const Case cases[] = {
        {"forwards, relative", 4, 0},
        {"forwards, absolute", 4, 1},
        {"backwards, relative", -4, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        KitWorld q;
        const int path = q.world.paths().add(Path("line", {{0, 100}, {400, 100}}));
        auto& t = q.world.create<ui_textani>(500, 300);
        t.uiTextValue = "abc";
        t.uiAlign = 0;
        t.uiPath = path;
        t.uiPathSpeed = k.speed;
        t.uiPathAbsolute = k.absolute;
        t.uiAnimated = 1;
        q.frame();
        auto drawn = q.canvas.callsOf(DrawOp::text);
        if (k.speed > 0) {
            // Moved 4 along: letters from 4 + 4/10000 of the length.
            ASSERT_EQ(drawn.size(), 3u);
            EXPECT_NEAR(drawn[0].x1, 4.16, 1e-6);
            EXPECT_NEAR(drawn[2].x1, 20.16, 1e-6);
            EXPECT_NEAR(drawn[2].y1, 100, 1e-6);
            EXPECT_NEAR(t.x, k.absolute ? 4 : 504, 1e-6);
            EXPECT_NEAR(t.y, k.absolute ? 100 : 300, 1e-6);
            // It never ends: after each lap it goes on from just after the start.
            for (int lap = 0; lap < 3; ++lap) {
                double before = t.pathPosition;
                int n = 0;
                while (t.pathPosition >= before && n++ < 200) {
                    before = t.pathPosition;
                    q.frame();
                }
                EXPECT_DOUBLE_EQ(t.pathPosition, 0.005);
                EXPECT_EQ(t.CurStartIndex, 1);
                EXPECT_EQ(t.CurInMotion, 1);
                EXPECT_EQ(q.canvas.callsOf(DrawOp::text).size(), 3u);
            }
        } else {
            // From the end: only the letter still on the path is drawn.
            ASSERT_EQ(drawn.size(), 1u);
            EXPECT_EQ(drawn[0].text, "a");
            EXPECT_NEAR(drawn[0].x1, 396 - 0.16, 1e-6);
            int n = 0;
            while (t.CurStartIndex == 1 && n++ < 200) q.frame();
            // At each end the leading letter drops off; the next end comes a frame later.
            EXPECT_EQ(t.CurStartIndex, 2);
            EXPECT_EQ(q.canvas.callsOf(DrawOp::text).size(), 2u);
            EXPECT_EQ(q.canvas.callsOf(DrawOp::text)[0].text, "b");
            q.frame();
            EXPECT_EQ(t.CurStartIndex, 3);
            EXPECT_EQ(q.canvas.callsOf(DrawOp::text)[0].text, "c");
            q.frame();
            EXPECT_EQ(t.CurStartIndex, 4);
            EXPECT_TRUE(q.canvas.callsOf(DrawOp::text).empty());
            q.frame();  // the end after the last letter stops the run
            EXPECT_EQ(t.CurInMotion, 0);
            EXPECT_EQ(t.path(), -1);
            q.frames(5);
            EXPECT_TRUE(q.canvas.callsOf(DrawOp::text).empty());
            // A restart brings the whole text back.
            t.uiAnimated = 1;
            q.frame();
            EXPECT_EQ(t.CurStartIndex, 1);
            EXPECT_EQ(t.CurInMotion, 1);
            EXPECT_EQ(q.canvas.callsOf(DrawOp::text).size(), 1u);
        }
    }
}

TEST_F(TextAni, LettersPastTheEndOfALoopGoOnRoundIt) {
    const int square = addPath({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});  // 40 round
    auto& t = text("abcdef");
    t.uiAlign = 0;
    t.uiPath = square;
    frames(1);
    const auto drawn = letters();
    ASSERT_EQ(drawn.size(), 6u);
    // Letter 6 is 40.02 along: back near the start.
    EXPECT_NEAR(drawn[5].x1, 0.02, 1e-6);
    EXPECT_NEAR(drawn[5].y1, 0, 1e-6);
}

TEST_F(TextAni, UnusablePathsLeaveTheLettersInARow) {
    const int dot = addPath({{50, 50}});
    struct Case {
        const char* name;
        int path;
    };
    for (const Case& k : {Case{"no such path", 99}, Case{"no length", dot}}) {
        SCOPED_TRACE(k.name);
        auto& t = text("ab", 0, 0);
        t.uiPath = k.path;
        t.uiPathSpeed = 2;
        frames(2);
        EXPECT_EQ(t.CurInMotion, 0);
        EXPECT_EQ(t.path(), -1);
        EXPECT_EQ(letters().size(), 2u);
        t.destroy();
    }
    // Leaving a path for none puts the letters back in a row.
    const int line = addPath({{0, 100}, {400, 100}});
    auto& t = text("ab", 0, 0);
    t.uiPath = line;
    frames(1);
    EXPECT_EQ(t.CurInMotion, 1);
    t.uiPath = -1;
    t.uiAnimated = 1;
    frames(1);
    EXPECT_EQ(t.CurInMotion, 0);
    EXPECT_EQ(t.path(), -1);
    EXPECT_EQ(letters()[0].y1, 12 + 8);  // (40 - 16) div 2, then the middle of the row
}

// ============================================================================ lifecycle

TEST_F(TextAni, DrawsNothingBeforeItsFirstRestart) {
    auto& t = make<ui_textani>(0, 0);
    t.uiTextValue = "Hi";
    frames(3);
    EXPECT_TRUE(letters().empty());
    t.restart();
    frames(1);
    EXPECT_EQ(shown(), "Hi");
}

TEST_F(TextAni, RestartByNotification) {
    auto& t = make<ui_textani>(0, 0);
    t.uiTextValue = "Hi";
    p.world.notify(t.handle(), ui_textani::kRestart, t);
    EXPECT_EQ(t.CurDispText, "Hi");
    EXPECT_EQ(t.CurCanDraw, 1);
}

TEST_F(TextAni, UiAnimatedRestartsInTheStepAndStartsNoEasedEffects) {
    auto& t = text("Hi");
    t.uiWobble = 10;
    t.uiPulse = 0.1;
    frames(1);
    EXPECT_EQ(t.uiAnimated, 0);
    EXPECT_EQ(t.CurDispText, "Hi");
    EXPECT_EQ(t.CurAnimated, 1);
    EXPECT_EQ(t.inAnimation, 0);
    EXPECT_EQ(count<ui_ani_control>(), 0u);
    frames(4);
    EXPECT_EQ(t.CurWobble, 5);
    // A restart goes on from the oscillators' phase, and with the counter running.
    const auto counter = t.CurAniCounter;
    t.uiTextValue = "Ho";
    t.uiAnimated = 1;
    frames(1);
    EXPECT_EQ(t.CurDispText, "Ho");
    EXPECT_EQ(t.CurWobble, 6);
    EXPECT_EQ(t.CurAniCounter, counter + 1);
}

TEST_F(TextAni, OscillatorsRunOnlyForAmountsSetAtTheRestart) {
    auto& t = text("Hi");
    t.uiTextEffect = 1;
    frames(3);
    EXPECT_EQ(t.CurAnimated, 0);
    t.uiWobble = 10;  // on after the restart: the letters take the frozen CurWobble
    frames(3);
    EXPECT_EQ(t.CurWobble, 0);
    EXPECT_EQ(letters()[0].angle, 0);
    t.uiAnimated = 1;
    frames(3);
    EXPECT_EQ(t.CurWobble, 3);
    EXPECT_EQ(letters()[1].angle, -3);
}

TEST_F(TextAni, EmptyText) {
    auto& row = text("");
    frames(3);
    EXPECT_EQ(row.CurCanDraw, 1);
    EXPECT_TRUE(letters().empty());
    row.destroy();

    // On a path it stops at the path's first end.
    const int line = addPath({{0, 100}, {40, 100}});
    auto& t = text("");
    t.uiPath = line;
    t.uiPathSpeed = 10;
    frames(1);
    EXPECT_EQ(t.CurInMotion, 1);
    frames(4);
    EXPECT_EQ(t.CurInMotion, 0);
    EXPECT_EQ(t.path(), -1);
    EXPECT_EQ(t.pathPosition, 0);
    EXPECT_TRUE(letters().empty());
}

TEST_F(TextAni, HidingStopsTheOscillatorsAndTheTypewriterButNotTheCounter) {
    struct Case {
        const char* name;
        bool zoomOut;
    };
    for (const Case& k : {Case{"invisible", false}, Case{"zoomed out", true}}) {
        SCOPED_TRACE(k.name);
        auto& t = text("Typewriter");
        t.uiTextEffect = 3;
        t.uiWobble = 10;
        t.uiFading = 0.3;
        frames(10);
        EXPECT_EQ(t.CurTypeIndex, 2);
        const double wobble = t.CurWobble, fading = t.CurFading;
        const auto counter = t.CurAniCounter;
        if (k.zoomOut)
            t.uiZoomFactor = 0.1;
        else
            t.uiVisible = 0;
        frames(30);
        EXPECT_TRUE(letters().empty());
        EXPECT_EQ(t.CurWobble, wobble);
        EXPECT_EQ(t.CurFading, fading);
        EXPECT_EQ(t.CurTypeIndex, 2);
        EXPECT_EQ(t.CurAniCounter, counter + 30);
        t.uiVisible = 1;
        t.uiZoomFactor = 1;
        frames(1);
        EXPECT_EQ(t.CurWobble, wobble + 1);
        EXPECT_EQ(shown(), "T");
        t.destroy();
    }
}

// ============================================================================ the game's title

TEST_F(TextAni, TitleRocksWordAgainstWord) {
    auto& t = text("Welcome!", 150, 150);
    t.uiTextColor = colors::yellow;
    t.uiFont = 1;
    t.uiPathSpeed = 0;
    t.uiWobble = 10;
    t.uiAlignV = 0;
    t.uiAlign = 0;
    t.uiTextEffect = 2;
    double low = 0, high = 0;
    for (int i = 0; i < 44; ++i) {
        frames(1);
        const auto drawn = letters();
        ASSERT_EQ(drawn.size(), 8u);
        for (const DrawCall& c : drawn) {
            EXPECT_EQ(c.angle, drawn[0].angle);  // one word: every letter alike
            EXPECT_EQ(c.c1, colors::yellow);
            EXPECT_EQ(c.alpha, 1);
            EXPECT_EQ(c.xscale, 1);
            EXPECT_EQ(c.style.halign, HAlign::left);
            EXPECT_EQ(c.style.valign, VAlign::top);
        }
        low = std::min(low, drawn[0].angle);
        high = std::max(high, drawn[0].angle);
    }
    EXPECT_EQ(low, -11);
    EXPECT_EQ(high, 11);

    // Game over: the same control, centred letters, the second word the other way.
    t.uiTextValue = "Game Over!";
    t.uiAlign = 1;
    t.uiAnimated = 1;
    frames(1);
    const auto drawn = letters();
    ASSERT_EQ(drawn.size(), 10u);
    const double w = drawn[0].angle;
    ASSERT_NE(w, 0);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(drawn[static_cast<std::size_t>(i)].angle, w);
    for (int i = 4; i < 10; ++i) EXPECT_EQ(drawn[static_cast<std::size_t>(i)].angle, -w);
    EXPECT_EQ(drawn[0].style.halign, HAlign::center);
    EXPECT_EQ(drawn[0].x1, 150 + 40 + 6);  // (200 - 120) div 2, then the middle of "G"
}

}  // namespace
}  // namespace tandrel::test
