// The world every front end builds: its pictures are numbered as the page's worker numbers the
// bank it paints, whichever rooms the world has.

#include "app/rooms.h"

#include <gtest/gtest.h>

#include "tandrel/headless/headless_platform.h"
#include "tandrel/runtime/picture.h"

namespace tandrel {
namespace {

TEST(Rooms, TheWorkersPicturesHaveTheWorldsNumbers) {
    PictureBank worker;
    addWorldPictures(worker);
    for (WorldSetUp setUp : {setUpGameWorld, setUpWorld}) {
        HeadlessPlatform p;
        setUp(p.world);
        const PictureBank& world = p.world.pictures();
        ASSERT_GE(world.count(), worker.count());
        // The first picture by each name is the worker's of the same number: the kit's and the
        // game's names never meet, and no room adds a picture ahead of them.
        for (ImageId id = 0; id < worker.count(); ++id)
            EXPECT_EQ(world.idOf(worker.find(id)->name), id) << worker.find(id)->name;
    }
}

}  // namespace
}  // namespace tandrel
