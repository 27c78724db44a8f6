// The gallery's lists page driven as a player would: a tap on a row, a drag of the strip that
// snaps to a whole item, the wheel over the memo, and the page's lists gone with the page.

#include <gtest/gtest.h>

#include "tandrel/headless/headless_platform.h"
#include "tandrel/kit/find_control.h"
#include "tandrel/kit/gallery.h"
#include "tandrel/kit/ui_label.h"
#include "tandrel/kit/ui_listbox.h"
#include "tandrel/kit/ui_listbox_horz.h"
#include "ui/core/ui_fixture.h"

namespace tandrel::test {
namespace {

TEST(ListsPage, TapDragAndWheelWorkOnThePage) {
    HeadlessPlatform p;
    copyKitPictures(p.world.pictures());
    addGalleryRoom(p.world);
    ASSERT_TRUE(p.world.startRoom("gallery"));
    p.frame();
    const auto& pages = galleryPages();
    int page = 0;
    while (page < static_cast<int>(pages.size()) && pages[page].title != "lists") ++page;
    ASSERT_LT(page, static_cast<int>(pages.size()));
    p.world.first<gallery_controller>()->pendingPage = page;
    p.frames(3);

    auto* items = World::cast<ui_listbox>(findControl(p.world, "Items"));
    auto* memo = World::cast<ui_listbox>(findControl(p.world, "Memo"));
    auto* strip = World::cast<ui_listbox_horz>(findControl(p.world, "Strip"));
    ASSERT_TRUE(items && memo && strip);
    EXPECT_GT(memo->items.size(), 10u);  // the memo was wrapped

    const Box ib = items->box();
    p.tap(ib.left + 40, ib.top + items->lineheight * 4.5);
    p.frames(2);
    EXPECT_EQ(items->itemindex, 3);
    const auto* status = p.world.get<ui_label>(p.world.first<gallery_controller>()->statusLabel);
    ASSERT_TRUE(status);
    EXPECT_EQ(status->uiTextValue, "Items: picked row 3 \"Damson\"");

    const Box sb = strip->box();
    p.press(sb.left + 300, sb.top + 40);
    p.frame();
    for (int i = 1; i <= 10; ++i) {
        p.move(sb.left + 300 - 13 * i, sb.top + 40);
        p.frame();
    }
    p.release(sb.left + 170, sb.top + 40);
    p.frames(60);
    EXPECT_DOUBLE_EQ(strip->drawy, -90);  // 130 px slowly: the nearer whole item

    const Box mb = memo->box();
    p.move(mb.left + 50, mb.top + 50);
    p.wheel(-1);
    p.frame();
    EXPECT_DOUBLE_EQ(memo->drawy, -19);  // 196 div 10

    const std::size_t surfaces = p.canvas.liveImages();
    EXPECT_EQ(surfaces, 3u);  // the extended list, the strip and the carousel
    p.world.first<gallery_controller>()->pendingPage = 0;
    p.frames(2);
    EXPECT_EQ(p.canvas.liveImages(), 0u);
}

}  // namespace
}  // namespace tandrel::test
