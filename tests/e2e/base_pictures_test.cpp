// Every control placed in a room of the app, and on every page of the gallery, has its base
// picture: without one it has no box and never hears the pointer, and nothing else shows it.

#include <gtest/gtest.h>

#include <string>

#include "app/rooms.h"
#include "tandrel/headless/headless_platform.h"
#include "tandrel/kit/gallery.h"
#include "tandrel/kit/ui_defaults.h"
#include "tandrel/kit/ui_swipe.h"

namespace tandrel::test {
namespace {

void expectBasePictures(World& world, const std::string& where) {
    int controls = 0;
    world.each<ui_defaults>([&](ui_defaults& c) {
        // The swipe detector watches the whole screen and has no box by design: with one it
        // would stand in the way of presses on what lies under it.
        if (c.isA(ui_swipe::staticType())) return;
        ++controls;
        EXPECT_NE(c.sprite, noImage)
            << where << ": " << c.type().name << " \"" << c.uiControlName << "\"";
    });
    EXPECT_GT(controls, 0) << where;
}

TEST(BasePictures, EveryControlOfEveryRoomAndGalleryPageHasOne) {
    for (const char* room : {"splash", "game", "gallery"}) {
        HeadlessPlatform p;
        setUpWorld(p.world);
        ASSERT_TRUE(p.world.startRoom(room)) << room;
        // The splash builds nothing of the kit itself: its start-up and the game room do.
        p.frames(room == std::string("splash") ? 80 : 2);
        expectBasePictures(p.world, room);
    }
    HeadlessPlatform p;
    setUpWorld(p.world);
    ASSERT_TRUE(p.world.startRoom("gallery"));
    p.frame();
    auto* gallery = p.world.first<gallery_controller>();
    ASSERT_TRUE(gallery);
    for (int page = 1; page < static_cast<int>(galleryPages().size()); ++page) {
        gallery->pendingPage = page;
        p.frames(2);
        ASSERT_EQ(gallery->page, page);
        expectBasePictures(p.world, "gallery page " + std::to_string(page + 1));
    }
}

}  // namespace
}  // namespace tandrel::test
