// The kit's pictures: every control the gallery shows finds its base picture among them, and
// a world gets them once however many of its parts ask.

#include "tandrel/kit/kit_pictures.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tandrel/headless/headless_platform.h"
#include "tandrel/kit/gallery.h"
#include "tandrel/kit/ui_defaults.h"
#include "tandrel/kit/ui_swipe.h"
#include "tandrel/runtime/picture.h"

namespace tandrel {
namespace {

// A control without its picture has no box and never hears the pointer. Every new control
// gets a gallery entry, so one whose picture line is missing fails here.
TEST(KitPictures, EveryControlOnTheGalleryFindsItsBasePicture) {
    HeadlessPlatform p;  // no pictures of its own: the gallery room brings the kit's
    addGalleryRoom(p.world);
    ASSERT_TRUE(p.world.startRoom("gallery"));
    std::set<std::string> types;
    for (std::size_t page = 0; page < galleryPages().size(); ++page) {
        p.world.first<gallery_controller>()->pendingPage = static_cast<int>(page);
        p.frames(3);
        for (Instance* i : p.world.instances()) {
            auto* c = World::cast<ui_defaults>(i);
            if (!c || !i->alive() || World::cast<ui_swipe>(i)) continue;  // no box by design
            types.insert(std::string(i->type().name));
            EXPECT_NE(c->sprite, noImage) << i->type().name << " on page " << page;
            EXPECT_GT(c->uiOrigWidth, 0) << i->type().name << " on page " << page;
        }
    }
    for (const char* shown : {"ui_label", "ui_listbox", "ui_editbox"})  // one of each folder
        EXPECT_TRUE(types.count(shown)) << shown;
}

TEST(KitPictures, AWorldGetsThemOnceHoweverManyAsk) {
    PictureBank bank;
    addKitPictures(bank);
    const int kit = bank.count();
    ASSERT_GT(kit, 0);
    addKitPictures(bank);
    EXPECT_EQ(bank.count(), kit);

    // The game adds them, then its gallery room asks again: the numbers stay as they were.
    HeadlessPlatform p;
    addKitPictures(p.world.pictures());
    addGalleryRoom(p.world);
    EXPECT_EQ(p.world.pictures().count(), kit);
}

}  // namespace
}  // namespace tandrel
