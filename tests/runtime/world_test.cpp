// Notifications, type enumeration, activation, rooms, motion, queries and bad input.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "probe.h"

namespace tandrel::test {
namespace {

struct WorldTest : ProbeWorld {};

TEST_F(WorldTest, NotificationRunsInsideTheRaiserWithItsSender) {
    struct Raiser : Probe {
        Handle target;
        void onStep() override {
            say("before");
            world().notify(target, 7, *this);
            say("after");
        }
    };
    Probe& receiver = make("r");
    Raiser& raiser = make<Raiser>("s");
    raiser.target = receiver.handle();
    p.frame();
    // Finds the first entry equal to s, or end() if there is none.
    auto at = [&](const std::string& s) { return std::find(log.begin(), log.end(), s); };
    // Checked first because the last comparison steps one past this entry, which end() does not
    // allow.
    ASSERT_NE(at("r:notify7"), log.end());
    // Neighbouring entries prove that the receiver ran during the call to notify(), not later in
    // the frame.
    EXPECT_EQ(at("s:before") + 1, at("r:notify7"));
    EXPECT_EQ(at("r:notify7") + 1, at("s:after"));
    EXPECT_EQ(receiver.lastSender, raiser.handle());
}

TEST_F(WorldTest, NotifyingATypeReachesDerivedTypesOnly) {
    Probe& base = make("base");
    DerivedProbe& derived = make<DerivedProbe>("derived");
    OtherProbe& other = make<OtherProbe>("other");
    Probe& sender = make("sender");
    log.clear();
    p.world.notifyType(DerivedProbe::staticType(), 3, sender);
    EXPECT_EQ(log, (Log{"derived:notify3"}));
    log.clear();
    p.world.notifyType(Probe::staticType(), 4, sender);
    // Receivers hear it in the order of their creation, and the sender, being a Probe too, hears
    // its own notification.
    EXPECT_EQ(log, (Log{"base:notify4", "derived:notify4", "other:notify4", "sender:notify4"}));
    EXPECT_EQ(p.world.count<DerivedProbe>(), 1u);
    EXPECT_EQ(p.world.count<Probe>(), 4u);
    // A cast succeeds only towards the instance's own type or a base of it: base is a plain Probe,
    // so it gives null.
    EXPECT_EQ(World::cast<DerivedProbe>(&base), nullptr);
    EXPECT_EQ(World::cast<Probe>(&derived), &derived);
    EXPECT_EQ(p.world.get<OtherProbe>(other.handle()), &other);
}

TEST_F(WorldTest, DeactivatedInstancesDoNothingUntilReactivated) {
    Probe& keeper = make("k");
    Probe& frozen = make("f");
    // Set to run out after one frame, so it would fire during the three frames below if it still
    // counted.
    frozen.setTimer(0, 1);
    p.world.deactivateAllExcept(keeper.handle());
    p.world.notify(frozen.handle(), 0, keeper);
    p.world.notifyType(Probe::staticType(), 1, keeper);
    p.frames(3);
    // No entry of the frozen probe at all: neither the two notifications nor any step, timer or
    // draw event reached it.
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& s) { return s.rfind("f:", 0) == 0; }),
              0);
    // Type counts leave out deactivated instances, so only the keeper is counted.
    EXPECT_EQ(p.world.count<Probe>(), 1u);
    EXPECT_EQ(frozen.timer(0), 1);  // timers wait too
    p.world.activateAll();
    p.frame();
    EXPECT_NE(std::find(log.begin(), log.end(), "f:timer0"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "f:draw"), log.end());
}

TEST_F(WorldTest, RoomChangeKeepsPersistentInstancesAndTheirHandles) {
    RoomDef a;
    a.name = "a";
    a.place<Probe>(10, 20, [this](Probe& pr) {
        pr.log = &log;
        pr.name = "placed";
        pr.say("settings");
    });
    RoomDef b;
    b.name = "b";
    b.width = 320;
    p.world.addRoom(a);
    p.world.addRoom(b);
    ASSERT_TRUE(p.world.startRoom("a"));
    Probe* placed = p.world.first<Probe>();
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->xStart, 10);
    EXPECT_EQ(placed->yStart, 20);
    Probe& keeper = make("keeper");
    keeper.persistent = true;
    // Taken before the room change, because placed must not be used once its instance is gone; the
    // handle can still be looked up and then gives null.
    const Handle kept = keeper.handle(), gone = placed->handle();
    log.clear();
    EXPECT_TRUE(p.world.gotoRoom("b"));
    // An unknown name is refused and leaves the change already asked for in place: the next frame
    // still enters "b".
    EXPECT_FALSE(p.world.gotoRoom("nowhere"));
    p.frame();
    EXPECT_EQ(p.world.roomName(), "b");
    EXPECT_EQ(p.world.roomWidth(), 320);
    EXPECT_EQ(p.world.get(kept), &keeper);
    EXPECT_EQ(p.world.get(gone), nullptr);
    EXPECT_NE(std::find(log.begin(), log.end(), "placed:roomEnd"), log.end());
    // An instance left behind with its room hears the end of the room but no destroy event.
    EXPECT_EQ(std::find(log.begin(), log.end(), "placed:destroy"), log.end());
}

TEST_F(WorldTest, PlacementSetsPositionThenCreateThenSettings) {
    RoomDef r;
    r.name = "r";
    r.place<Probe>(
        42, 7,
        [this](Probe& pr) {
            pr.log = &log;
            pr.name = "x";
            // Writes x into the entry, so 42 in the log proves that the position was set before
            // the settings ran.
            pr.say("settings:" + std::to_string(static_cast<int>(pr.x)));
        },
        2, 3);
    p.world.addRoom(r);
    p.world.startRoom("r");
    Probe* pr = p.world.first<Probe>();
    EXPECT_EQ(pr->imageXscale, 2);
    EXPECT_EQ(pr->imageYscale, 3);
    EXPECT_EQ(log, (Log{"x:settings:42"}));  // the create ran before the log was attached
}

TEST_F(WorldTest, MotionWithGravityMatchesHandComputedPositions) {
    Probe& a = make("a", 100, 100);
    // Angles turn counterclockwise while y grows downwards, so 45 degrees gives hspeed 3 and
    // vspeed -3.
    a.setMotion(45, std::sqrt(2.0) * 3);  // 3 right and 3 up a frame
    a.gravity = 0.5;
    p.frames(4);
    // vspeed: -3 + 0.5 n after n frames; positions add the new velocity each frame.
    EXPECT_NEAR(a.x, 112, 1e-9);
    // Gravity changes the velocity before the move: the four steps are -2.5, -2, -1.5 and -1,
    // together -7, which puts y at 93.
    EXPECT_NEAR(a.y, 100 + (-2.5 - 2 - 1.5 - 1), 1e-9);
    EXPECT_NEAR(a.hspeed(), 3, 1e-9);
    EXPECT_NEAR(a.vspeed(), -1, 1e-9);
    EXPECT_NEAR(a.speed(), std::hypot(3, 1), 1e-9);
    EXPECT_NEAR(a.direction(), std::atan2(1, 3) * 180 / M_PI, 1e-9);
    // The order matters. Clearing hspeed first leaves a motion straight up, whose direction of 90
    // then outlives the stop; clearing vspeed first would leave direction 0.
    a.setHspeed(0);  // now straight up
    a.setVspeed(0);
    a.setSpeed(2);  // a stopped instance keeps its last direction
    EXPECT_NEAR(a.direction(), 90, 1e-9);
    EXPECT_NEAR(a.vspeed(), -2, 1e-9);
}

TEST_F(WorldTest, StraightDownGravityAddsNoSidewaysDrift) {
    Probe& a = make("a", 50, 0);
    a.gravity = 0.6;
    p.frames(30);
    // Exact on purpose. In floating point the cosine of 270 degrees is about -1.8e-16 and not 0,
    // and even that much must not move x.
    EXPECT_EQ(a.x, 50);
    // After frame n the velocity is 0.6 n, so y is 0.6 times the sum of 1 to 30, which is 0.6 x
    // 465 = 279.
    EXPECT_NEAR(a.y, 0.6 * 30 * 31 / 2, 1e-9);
}

TEST_F(WorldTest, QueriesUseInstanceBoxes) {
    Probe& a = make("a", 100, 100);
    a.sprite = square;
    a.imageXscale = 2;  // 20 x 10
    Probe& b = make<DerivedProbe>("b", 200, 100);
    b.sprite = square;
    b.solid = true;
    // The box runs from x 100 to 120 with the right edge excluded: 119 hits and 120 misses.
    EXPECT_EQ(p.world.instanceAt(119, 105, Probe::staticType()), &a);
    EXPECT_EQ(p.world.instanceAt(120, 105, Probe::staticType()), nullptr);
    EXPECT_EQ(p.world.instanceAt(205, 105, DerivedProbe::staticType()), &b);
    // This box spans x 110 to 210 and y 95 to 105, so it touches both the end of a and all of b's
    // width.
    EXPECT_EQ(p.world.overlapping(Box{110, 95, 100, 10}, Probe::staticType()).size(), 2u);
    EXPECT_EQ(p.world.overlapping(Box{110, 95, 100, 10}, OtherProbe::staticType()).size(), 0u);
    EXPECT_TRUE(p.world.placeFree(a, 100, 100));
    // At 185 the 20 wide box of a would reach 205, into the solid b that begins at 200.
    EXPECT_FALSE(p.world.placeFree(a, 185, 100));
    EXPECT_TRUE(p.world.placeFree(b, 200, 100));  // itself does not count
}

TEST_F(WorldTest, DialogAnswersReachEveryInstance) {
    make("a");
    make("b");
    p.dialog.script(true, "hello");
    const int id = p.world.dialog().requestText("Name?", "");
    p.frame();
    // The id comes from the request, so the expected entry is built from it and matched at the
    // end, whatever the probe's name.
    const std::string want = "dialog" + std::to_string(id);
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [&](const std::string& s) { return s.ends_with(want); }),
              2);
}

TEST_F(WorldTest, BadInputDoesNothing) {
    Probe& a = make("a");
    const Handle h = a.handle();
    a.destroy();
    // Drops the entries of a's destruction, so that the log holds only what the calls below cause.
    log.clear();
    Probe& b = make("b");
    p.world.notify(h, 0, b);                             // destroyed target
    p.world.notifyType(OtherProbe::staticType(), 0, b);  // a type with no instances
    p.world.notify(noone, 0, b);
    p.world.destroy(h);
    p.world.deactivate(h);
    p.world.activate(h);
    // Timer numbers outside the range are ignored; reading such a timer gives -1, as for one that
    // is not set.
    b.setTimer(12, 5);
    b.setTimer(-1, 5);
    EXPECT_EQ(b.timer(12), -1);
    EXPECT_EQ(p.world.get(h), nullptr);
    EXPECT_EQ(p.world.get<Probe>(noone), nullptr);
    EXPECT_EQ(p.world.first<OtherProbe>(), nullptr);
    p.frame();
    // b is the only probe left to hear anything, and none of the three notifications may have been
    // turned towards it.
    for (const std::string& s : log) EXPECT_EQ(s.find("notify"), std::string::npos) << s;
}

TEST_F(WorldTest, SeededRandomIsRepeatable) {
    // A second world with a generator of its own: equal seeds must give equal sequences, even with
    // the draws taken in turn.
    HeadlessPlatform other;
    p.world.random().setSeed(42);
    other.world.random().setSeed(42);
    for (int i = 0; i < 100; ++i) {
        const int v = p.world.random().integer(8);
        EXPECT_EQ(v, other.world.random().integer(8));
        EXPECT_GE(v, 0);
        // The upper bound of integer() is included, so integer(8) has nine possible results;
        // real() below excludes its bound.
        EXPECT_LE(v, 8);
    }
    const double r = p.world.random().real(5);
    EXPECT_GE(r, 0);
    EXPECT_LT(r, 5);
}

}  // namespace
}  // namespace tandrel::test

namespace tandrel::test {
namespace {

TEST_F(WorldTest, FollowsAPathAndHearsItsEnd) {
    const int id = p.world.paths().add(Path("line", {{0, 0}, {100, 0}}));
    EXPECT_EQ(p.world.paths().find(id)->length(), 100);
    EXPECT_EQ(p.world.paths().find(id)->pointAt(0.25).x, 25);
    struct Follower : Probe {
        void onPathEnd() override { say("pathEnd"); }
    };
    Follower& f = make<Follower>("f", 10, 50);
    // With false as the last argument the path is followed from where the instance stands, (10,
    // 50), not from the path's own coordinates: three frames of 30 lead to x = 10 + 90 = 100.
    f.startPath(id, 30, Instance::PathEnd::continueFromEnd, false);
    p.frames(3);
    EXPECT_NEAR(f.x, 100, 1e-9);
    EXPECT_EQ(f.y, 50);
    EXPECT_EQ(std::count(log.begin(), log.end(), "f:pathEnd"), 0);
    p.frame();  // passes the end: continues from where it stands
    // 120 along a path of 100 is 20 past the end. The next round starts at the end reached, x 110,
    // and those 20 make 130, or position 0.2.
    EXPECT_NEAR(f.x, 130, 1e-9);
    EXPECT_NEAR(f.pathPosition, 0.2, 1e-9);
    EXPECT_EQ(std::count(log.begin(), log.end(), "f:pathEnd"), 1);
    // A negative speed runs the path backwards from its end, and true uses the path's own
    // coordinates: from x 100 two frames of 50 arrive at exactly 0, where the path is dropped and
    // path() gives -1.
    f.startPath(id, -50, Instance::PathEnd::stop, true);
    p.frames(2);
    EXPECT_EQ(f.x, 0);
    EXPECT_EQ(f.path(), -1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "f:pathEnd"), 2);
}

}  // namespace
}  // namespace tandrel::test
