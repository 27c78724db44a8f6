// Pictures painted and sounds synthesised on first lookup, or in idle time before it.
#include <gtest/gtest.h>

#include "runtime/picture.h"
#include "runtime/sound_bank.h"

namespace tandrel {
namespace {

Picture paintedLater(const char* name, int& runs) {
    Picture p;
    p.name = name;
    p.width = 2;
    p.height = 1;
    p.painter = [&runs](Picture& pic) {
        ++runs;
        pic.frames.push_back({0xff000000u, 0xffffffffu});
    };
    return p;
}

TEST(DeferredAssets, APictureIsPaintedOnceAtItsFirstLookup) {
    PictureBank bank;
    int runs = 0;
    const ImageId id = bank.add(paintedLater("a", runs));
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(bank.idOf("a"), id);  // finding by name paints nothing
    EXPECT_EQ(runs, 0);
    ASSERT_EQ(bank.find(id)->frames.size(), 1u);
    EXPECT_EQ(bank.find(id)->frames[0][1], 0xffffffffu);
    EXPECT_EQ(runs, 1);
}

TEST(DeferredAssets, IdleTimePaintsWhatIsLeftInOrder) {
    PictureBank bank;
    int a = 0, b = 0, c = 0;
    bank.add(paintedLater("a", a));
    const ImageId second = bank.add(paintedLater("b", b));
    bank.add(paintedLater("c", c));
    bank.find(second);
    EXPECT_TRUE(bank.paintNext());
    EXPECT_EQ(a, 1);
    EXPECT_TRUE(bank.paintNext());  // skips b, painted already
    EXPECT_EQ(c, 1);
    EXPECT_FALSE(bank.paintNext());
    EXPECT_EQ(a + b + c, 3);
}

TEST(DeferredAssets, ASoundIsSynthesisedOnceAndKeepsItsName) {
    SoundBank bank;
    int runs = 0;
    const int id = bank.add(deferredClip("beep", [&runs] {
        ++runs;
        return SoundClip{"other", 8000, {0.5f, -0.5f}};
    }));
    EXPECT_EQ(bank.idOf("beep"), id);
    EXPECT_EQ(runs, 0);
    const SoundClip* clip = bank.find(id);
    EXPECT_EQ(clip->name, "beep");
    EXPECT_EQ(clip->sampleRate, 8000);
    EXPECT_EQ(clip->samples.size(), 2u);
    bank.find(id);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(bank.synthesiseNext());
}

}  // namespace
}  // namespace tandrel
