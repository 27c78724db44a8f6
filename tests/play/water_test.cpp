#include <gtest/gtest.h>

#include <cmath>

#include "assets/assets.h"
#include "play/watersplash.h"
#include "play/wave.h"
#include "tandrel/headless/headless_platform.h"
#include "tandrel/kit/kit_pictures.h"
#include "tandrel/kit/ui_ani_control.h"
#include "tandrel/runtime/random.h"
#include "tandrel/runtime/room.h"
#include "tandrel/runtime/world.h"

namespace tandrel {
namespace {

// A still, 64 x 64 thing that a wave coming back in may find in its way.
class rock : public Instance {
    TANDREL_TYPE(rock, Instance)

  protected:
    void onCreate() override { sprite = world().pictures().idOf("ui_image"); }
};

// A headless world with the kit's and the water's pictures, drawn once for all tests.
struct WaterWorld : HeadlessPlatform {
    WaterWorld() {
        static const PictureBank drawn = [] {
            PictureBank b;
            addKitPictures(b);
            addWaterPictures(b);
            return b;
        }();
        for (int i = 0; i < drawn.count(); ++i) world.pictures().add(*drawn.find(i));
    }
};

constexpr std::uint64_t kSeed = 20;

TEST(Water, PicturesFitTheirBoxes) {
    WaterWorld p;
    for (const char* name : {"wave", "watersplash"}) {
        SCOPED_TRACE(name);
        const Picture* pic = p.world.pictures().find(p.world.pictures().idOf(name));
        ASSERT_NE(pic, nullptr);
        EXPECT_EQ(pic->width, 150);
        EXPECT_EQ(pic->height, std::string(name) == "wave" ? 34 : 38);
        ASSERT_EQ(pic->frames.size(), 1u);
        int opaque = 0;
        for (std::uint32_t px : pic->frames[0]) opaque += (px >> 24) > 200;
        EXPECT_GT(opaque, pic->width * pic->height / 10);
    }
}

TEST(Wave, TakesItsLookAtCreation) {
    WaterWorld p;
    wave& w = p.world.create<wave>(100, 410);
    p.frame();
    EXPECT_EQ(w.uiSprite, p.world.pictures().idOf("wave"));
    EXPECT_EQ(w.uiSpriteScale, 0);
    EXPECT_EQ(w.uiOrigWidth, 150);
    EXPECT_EQ(w.uiOrigHeight, 34);
    EXPECT_EQ(w.uiPulse, 0.15);
    EXPECT_EQ(w.uiPulseJello, 1);
    EXPECT_EQ(w.depth, -10);
    EXPECT_TRUE(w.solid);
}

TEST(Wave, ReentersOnTheRightOncePastMinus160) {
    struct Case {
        const char* name;
        double x;
        enum { nothing, solidRock, looseRock } inTheWay;
        double shift;  // from the candidate; NAN: not moved back
    };
    const Case cases[] = {
        {"at -160 it stays", -160, Case::nothing, NAN},
        {"at -160 a rock changes nothing", -160, Case::solidRock, NAN},
        {"at -161 it takes the candidate", -161, Case::nothing, 0},
        {"a solid rock there: 200 further", -161, Case::solidRock, 200},
        {"a rock that is not solid is no obstacle", -161, Case::looseRock, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        WaterWorld p;
        wave& w = p.world.create<wave>(300, 410);
        w.uiAnimated = 1;  // no pulse chance: the re-entry takes the step's only number
        p.frame();         // its box is 150 x 34 from its first drawing on
        const int candidate = p.world.roomWidth() + Random(kSeed).integer(300);
        if (k.inTheWay != Case::nothing) {
            rock& r = p.world.create<rock>(candidate + 100, 400);
            r.solid = k.inTheWay == Case::solidRock;
        }
        p.world.random().setSeed(kSeed);
        w.x = k.x;
        p.frame();
        if (std::isnan(k.shift))
            EXPECT_EQ(w.x, k.x - 3);
        else
            EXPECT_EQ(w.x, candidate + k.shift - 3);
        EXPECT_EQ(w.y, 410);
    }
}

TEST(Wave, StartsPulsingWithAChanceOfOneInTwelveAndStaysOn) {
    // Each step of a still wave draws a number from 0 to 11; the first 0 starts its pulse.
    constexpr std::uint64_t kWaitingSeed = 3;
    Random expect(kWaitingSeed);
    int firstStep = 1;
    while (expect.integer(11) != 0) ++firstStep;
    ASSERT_EQ(firstStep, 11);  // the seed shows the wave waiting

    WaterWorld p;
    p.world.random().setSeed(kWaitingSeed);
    wave& w = p.world.create<wave>(300, 410);
    for (int i = 1; i < firstStep; ++i) {
        p.frame();
        ASSERT_EQ(w.uiAnimated, 0) << "step " << i;
    }
    p.frame();
    EXPECT_EQ(w.uiAnimated, 1);
    // From then on it draws no more numbers, and its jello pulse runs: wider and flatter or
    // narrower and taller, about its centre.
    const std::uint64_t next = Random(expect).next();
    p.frames(12);
    EXPECT_EQ(w.uiAnimated, 1);
    EXPECT_EQ(p.world.count<ui_ani_control>(), 1u);
    EXPECT_EQ(p.world.random().next(), next);
    ASSERT_NE(w.uiAniPulse, 0);
    EXPECT_NEAR(w.boxWidth() / 150 - 1, -(w.boxHeight() / 34 - 1), 0.02);
}

TEST(Wave, DriftsThreePixelsAFrameWhateverElseHappens) {
    WaterWorld p;
    wave& w = p.world.create<wave>(500, 446);
    p.frames(100);
    EXPECT_EQ(w.x, 200);
}

TEST(Wave, PlaceWavesPutsTwoRowsAcrossTheWater) {
    WaterWorld p;
    RoomDef room;
    room.name = "water";
    placeWaves(room);
    p.world.addRoom(room);
    ASSERT_TRUE(p.world.startRoom("water"));
    p.frame();
    int back = 0, front = 0;
    p.world.each<wave>([&](wave& w) {
        (w.y < 430 ? back : front) += 1;
        EXPECT_GE(w.y, 400);
        EXPECT_LE(w.y + w.uiOrigHeight, 480);
    });
    EXPECT_EQ(back, 8);
    EXPECT_EQ(front, 8);
}

TEST(WaterSplash, PopsUpFadesAfter30FramesAndGoesAt50) {
    WaterWorld p;
    watersplash& s = p.world.create<watersplash>(350, 420);
    const Handle h = s.handle();
    EXPECT_EQ(s.timer(watersplash::kFadeTimer), 30);
    EXPECT_EQ(s.depth, -19);
    p.frame();
    EXPECT_EQ(s.uiSprite, p.world.pictures().idOf("watersplash"));
    EXPECT_EQ(s.uiOrigWidth, 150);
    EXPECT_EQ(s.uiOrigHeight, 38);
    EXPECT_EQ(s.uiPopUp, 0);
    EXPECT_EQ(s.uiVisible, 1);
    EXPECT_EQ(p.world.count<ui_ani_control>(), 1u);  // the pop-up

    struct Step {
        int frame;
        int fadeOut;
        double alpha;
        int visible;
    };
    // The fade takes 0.08 a frame from frame 30 and hides the splash at frame 42.
    const Step steps[] = {{29, 0, 1, 1},    {30, 1, 0.92, 1}, {31, 1, 0.84, 1},
                          {41, 1, 0.04, 1}, {42, 0, 0, 0},    {49, 0, 0, 0}};
    int frame = 1;
    for (const Step& k : steps) {
        while (frame < k.frame) {
            p.frame();
            ++frame;
        }
        SCOPED_TRACE(::testing::Message() << "frame " << k.frame);
        ASSERT_NE(p.world.get(h), nullptr);
        EXPECT_EQ(s.uiFadeOut, k.fadeOut);
        EXPECT_NEAR(s.uiAlpha, k.alpha, 1e-9);
        EXPECT_EQ(s.uiVisible, k.visible);
        if (k.frame >= 30) {
            EXPECT_EQ(s.timer(watersplash::kEndTimer), 50 - k.frame);
        }
    }
    p.frame();  // frame 50
    EXPECT_EQ(p.world.get(h), nullptr);
}

TEST(WaterSplash, DrawsItsPictureOverItsBoxWhileShown) {
    WaterWorld p;
    p.world.create<watersplash>(350, 420);
    p.frames(33);  // the pop-up is over
    const auto images = p.canvas.callsOf(DrawOp::image);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].image, p.world.pictures().idOf("watersplash"));
    EXPECT_EQ(images[0].x1, 350);
    EXPECT_EQ(images[0].y1, 420);
    EXPECT_NEAR(images[0].xscale, 1, 1e-9);
    EXPECT_NEAR(images[0].yscale, 1, 1e-9);
    p.frames(12);  // faded out and hidden
    EXPECT_TRUE(p.canvas.callsOf(DrawOp::image).empty());
}

}  // namespace
}  // namespace tandrel
