/*
 * Checks that one frame of an empty world is counted.
 */
#include <gtest/gtest.h>

#include "platform/headless/headless_platform.h"

TEST(Smoke, EmptyWorldRunsAFrame) {
    tandrel::HeadlessPlatform p;
    p.frame();
    EXPECT_EQ(p.world.frameCount(), 1);
}
