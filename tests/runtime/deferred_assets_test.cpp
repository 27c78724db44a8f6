// Pictures painted and sounds synthesised on first lookup, or in idle time before it.
#include <gtest/gtest.h>

#include "tandrel/runtime/picture.h"
#include "tandrel/runtime/sound_bank.h"

namespace tandrel {
namespace {

// Builds a 2 x 1 picture whose painter adds one frame of two pixels and counts its runs. The
// painter holds a reference to the caller's counter, so the counter must still exist whenever the
// bank paints.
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
    // This lookup runs the painter; the one below finds the frame already there, so the count
    // stays at 1.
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
    // Paints b out of turn, so the idle calls below have to pass over it: they paint a, then c,
    // and then report that nothing is left.
    bank.find(second);
    EXPECT_TRUE(bank.paintNext());
    EXPECT_EQ(a, 1);
    EXPECT_TRUE(bank.paintNext());  // skips b, painted already
    EXPECT_EQ(c, 1);
    EXPECT_FALSE(bank.paintNext());
    // With a and c at 1 each, a sum of 3 means that b was painted once too, by its lookup.
    EXPECT_EQ(a + b + c, 3);
}

TEST(DeferredAssets, ASoundIsSynthesisedOnceAndKeepsItsName) {
    SoundBank bank;
    int runs = 0;
    // The clip made by the function calls itself "other", but the name given here must win,
    // because idOf has to find the sound before it is synthesised.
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
    // The lookup has already made the only clip, so idle time finds no work.
    EXPECT_FALSE(bank.synthesiseNext());
}

// Made elsewhere (the page's worker): taken only by an item never looked up, and only when the
// pixels fit its frames; then its own painter never runs.
TEST(DeferredAssets, PixelsAndSamplesMadeElsewhereAreTakenOnlyWhenTheyFit) {
    PictureBank pictures;
    int runs = 0;
    const ImageId id = pictures.add(paintedLater("a", runs));
    const std::uint32_t two[] = {1, 2}, three[] = {1, 2, 3};
    // The picture needs 2 * 1 = 2 pixels. Three pixels, an id not in the bank and a null pointer
    // are each refused, and none of these refusals spoils the later call that fits.
    EXPECT_FALSE(pictures.adopt(id, three, 3));
    EXPECT_FALSE(pictures.adopt(id + 1, two, 2));
    EXPECT_FALSE(pictures.adopt(id, nullptr, 2));
    EXPECT_TRUE(pictures.adopt(id, two, 2));
    EXPECT_EQ(pictures.find(id)->frames, (std::vector<std::vector<std::uint32_t>>{{1, 2}}));
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(pictures.adopt(id, two, 2));  // painted already
    // An adopted picture counts as painted, so idle time passes over it.
    EXPECT_FALSE(pictures.paintNext());

    SoundBank sounds;
    const int clip = sounds.add(deferredClip("beep", [&runs] {
        ++runs;
        return SoundClip{"", 8000, {0.5f}};
    }));
    // Samples need not match what the clip's own function would make: two are taken at 22050,
    // where it would give one at 8000.
    EXPECT_TRUE(sounds.adopt(clip, 22050, {0.25f, -0.25f}));
    // This call is both late and empty. The checks below show that the samples taken first stay in
    // place.
    EXPECT_FALSE(sounds.adopt(clip, 22050, {}));
    EXPECT_EQ(sounds.find(clip)->sampleRate, 22050);
    EXPECT_EQ(sounds.find(clip)->samples.size(), 2u);
    EXPECT_EQ(sounds.find(clip)->name, "beep");
    // The painter and the clip's function share this counter, so 0 shows that neither ran, even
    // after the lookups.
    EXPECT_EQ(runs, 0);
}

}  // namespace
}  // namespace tandrel
