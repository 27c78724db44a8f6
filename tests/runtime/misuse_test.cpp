// Misuse of the runtime's public calls: each reports what is wrong, where, to the handler, and
// then does what the call does with such input (nothing, or nothing found).

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "misuse_recorder.h"
#include "probe.h"
#include "tandrel/runtime/text_input.h"

namespace tandrel::test {
namespace {

// The length is compared first, since the unsigned subtraction would wrap for a string shorter
// than the ending. File names are matched by their end because a report may carry a longer path.
bool endsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// A text field that is an object of its own, not the control it is added with.
struct LoneField : TextInputField {
    // Both answers are yes, so when the text input later wants nothing, the reason can only be
    // that the field was not added.
    bool wantsTextInput() const override { return true; }
    bool wantsTextInputOnPress() const override { return true; }
};

// Two worlds side by side. Members are built in order after the base, so each world has created
// exactly one instance when the constructor body ends.
struct RuntimeMisuse : ProbeWorld {
    RuntimeMisuse() {
        // Same slot and serial as b: only the world tells them apart.
        foreign = other.world.create<Probe>(0, 0).handle();
        // b is made straight through the world, so its log and name are set here; its events then
        // appear as "b:...".
        b.log = &log;
        b.name = "b";
    }
    HeadlessPlatform other;
    Handle foreign;
    Probe& b = p.world.create<Probe>(0, 0);
};

TEST_F(RuntimeMisuse, EachCallReportsItsMisuseAndFallsBack) {
    // A precondition of the whole table: with another slot or serial the foreign handle would find
    // nothing anyway, and the cases would prove nothing about worlds.
    ASSERT_EQ(foreign.slot, b.handle().slot);
    ASSERT_EQ(foreign.serial, b.handle().serial);
    // The only path added, so path + 1 names none.
    const int path = p.world.paths().add(Path("line", {{0, 0}, {10, 0}}));
    auto heard = [&] { return std::count(log.begin(), log.end(), "b:notify0") != 0; };
    LoneField lone;
    struct Case {
        const char* call;
        const char* message;
        const char* file;
        // Makes the wrong call and then looks at its effect. The cases share one world and run in
        // order, so each must leave b alive and active for the next.
        std::function<bool()> misuseAndFallback;  ///< true when the fallback held
    };
    const Case cases[] = {
        {"get", "a handle of another world", "world.cpp",
         [&] { return p.world.get(foreign) == nullptr; }},
        {"get<T>", "a handle of another world", "world.cpp",
         [&] { return p.world.get<Probe>(foreign) == nullptr; }},
        {"notify", "a handle of another world", "world.cpp",
         [&] {
             p.world.notify(foreign, 0, b);
             return !heard();
         }},
        {"destroy", "a handle of another world", "world.cpp",
         [&] {
             p.world.destroy(foreign);
             return b.alive();
         }},
        {"deactivate", "a handle of another world", "world.cpp",
         [&] {
             p.world.deactivate(foreign);
             return b.active();
         }},
        {"deactivateAllExcept", "a handle of another world", "world.cpp",
         [&] {
             // It names nothing here, so nothing is kept: not b, whose slot and serial it has.
             p.world.deactivateAllExcept(foreign);
             // Taken before everything is activated again, since the later cases need b active.
             const bool keptNone = !b.active();
             p.world.activateAll();
             return keptNone;
         }},
        {"notify 16", "a notification number out of range", "world.cpp",
         [&] {
             // kNotifications is one past the last valid number, which makes this the nearest
             // wrong value above; -1 below is the nearest under the range.
             p.world.notify(b.handle(), World::kNotifications, b);
             return log.empty();
         }},
        {"notify -1", "a notification number out of range", "world.cpp",
         [&] {
             p.world.notify(b.handle(), -1, b);
             return log.empty();
         }},
        {"notifyType 16", "a notification number out of range", "world.cpp",
         [&] {
             p.world.notifyType(Probe::staticType(), World::kNotifications, b);
             return log.empty();
         }},
        {"addRoom", "a room without a name", "world.cpp",
         [&] {
             p.world.addRoom(RoomDef{});
             // Two effects are ruled out: a room stored without a name, and one that could then be
             // started by an empty name.
             return p.world.rooms().empty() && !p.world.startRoom("");
         }},
        {"startPath", "a path number not in the world's paths", "instance.cpp",
         [&] {
             b.startPath(path + 1, 1, Instance::PathEnd::stop, true);
             // -1 means that b follows no path, so the bad number was not taken over.
             return b.path() == -1;
         }},
        {"TextInput::add", "a text field that is not its control", "text_input.cpp",
         [&] {
             textInput(p.world).add(b, lone);
             return !textInput(p.world).wanted(p.world).wanted;
         }},
    };
    for (const Case& c : cases) {
        // A new recorder for each case starts with no reports and gives the previous handler back
        // at the end of the turn.
        MisuseRecorder recorder;
        // Several cases test for an empty log, which holds only if nothing is left from the case
        // before.
        log.clear();
        EXPECT_TRUE(c.misuseAndFallback()) << c.call << ": the fallback";
        // Exactly one report: a call that passes its bad input on to another checking call must
        // not report twice. It also guards the index below.
        ASSERT_EQ(recorder.reports().size(), 1u) << c.call;
        const Misuse& m = recorder.reports()[0];
        EXPECT_EQ(std::string(m.message), c.message) << c.call;
        EXPECT_TRUE(endsWith(m.file, c.file)) << c.call << ": " << m.file;
        EXPECT_GT(m.line, 0) << c.call;
        EXPECT_NE(m.function, nullptr) << c.call;
    }
}

// The legal neighbours of the misuses above: the null handle, the highest notification number, an
// existing path and a stale handle of the same world. A check drawn too tightly would report one
// of them.
TEST_F(RuntimeMisuse, RightUseReportsNothing) {
    MisuseRecorder recorder;
    Probe& c = make("c");
    const int path = p.world.paths().add(Path("line", {{0, 0}, {10, 0}}));
    p.world.get(noone);
    p.world.notify(noone, 0, b);
    p.world.notify(c.handle(), World::kNotifications - 1, b);
    p.world.notifyType(Probe::staticType(), 0, b);
    // Keeping noone is a proper way to deactivate everything, unlike keeping a foreign handle,
    // though both leave nothing active.
    p.world.deactivateAllExcept(noone);
    p.world.deactivateAllExcept(c.handle());
    p.world.activateAll();
    c.startPath(path, 1, Instance::PathEnd::stop, true);
    c.destroy();
    p.world.get(c.handle());  // stale, not foreign
    // Destroying what is already destroyed does nothing and is no misuse.
    p.world.destroy(c.handle());
    EXPECT_TRUE(recorder.messages().empty());
}

TEST(MisuseHandler, SettingOneReturnsThePreviousAndNullRestoresTheDefault) {
    // Static, so that the lambda can use it without a capture; a capturing lambda would not
    // convert to the handler's plain function pointer.
    static int heard = 0;
    const MisuseHandler counting = [](const Misuse& m) {
        // Adds 1 only when both the message and the line arrive unchanged.
        heard += std::string(m.message) == "a test's misuse" && m.line == 3;
    };
    const MisuseHandler first = setMisuseHandler(counting);
    EXPECT_EQ(first, &defaultMisuseHandler);  // no test leaves its own behind
    reportMisuse("a test's misuse", "here.cpp", 3, "f");
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(setMisuseHandler(nullptr), counting);
    // Shows that null had installed the default and, in the same call, puts back the handler found
    // at the start, so later tests are not affected.
    EXPECT_EQ(setMisuseHandler(first), &defaultMisuseHandler);
}

#ifndef NDEBUG
// No recorder is installed here, so the default handler answers. The call runs in a child process,
// and the pattern leaves the path and line number open, as they change with the source tree.
TEST(MisuseHandlerDeathTest, TheDefaultStopsTheCheckingBuild) {
    HeadlessPlatform a, b;
    const Handle foreign = b.world.create<Probe>(0, 0).handle();
    EXPECT_DEATH(a.world.get(foreign),
                 "tandrel: misuse: a handle of another world \\(.*world\\.cpp:[0-9]+\\)");
}
#else
TEST(MisuseHandler, TheDefaultWritesEachPlaceOnceInAReleaseAndGoesOn) {
    HeadlessPlatform a, b;
    const Handle foreign = b.world.create<Probe>(0, 0).handle();
    testing::internal::CaptureStderr();
    EXPECT_EQ(a.world.get(foreign), nullptr);
    EXPECT_EQ(a.world.get(foreign), nullptr);
    const Misuse m{"a test's misuse", "here.cpp", 7, "f"};
    defaultMisuseHandler(m);
    defaultMisuseHandler(m);
    defaultMisuseHandler({"another", "here.cpp", 8, "f"});
    const std::string out = testing::internal::GetCapturedStderr();
    const std::string tail =
        "tandrel: misuse: a test's misuse (here.cpp:7)\ntandrel: misuse: another (here.cpp:8)\n";
    // Checked first because the subtraction below would wrap if the output were shorter than the
    // tail.
    ASSERT_GE(out.size(), tail.size());
    EXPECT_EQ(out.substr(out.size() - tail.size()), tail);
    // What remains is the report from the world, whose path and line are not fixed. So only its
    // beginning is compared, and the single line end shows that two wrong calls wrote one line.
    const std::string head = out.substr(0, out.size() - tail.size());
    EXPECT_EQ(head.rfind("tandrel: misuse: a handle of another world (", 0), 0u) << head;
    EXPECT_EQ(std::count(head.begin(), head.end(), '\n'), 1) << head;
}
#endif

}  // namespace
}  // namespace tandrel::test
