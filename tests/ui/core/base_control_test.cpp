/*
 * Exercises the base control apart from its drawing: creation values, focus, event reports, click
 * sounds, resize requests, cleanup and the written report. The tests put controls into a headless
 * world, then either step frames after pointer input or call the control directly, and read back
 * its fields or what receivers and the sound player recorded. Focus is the state the controls
 * share: each keeps its own uiFocusID, so the focus tests look at bystanders as well as at the
 * control pressed. Table tests build a new KitWorld for each case, so no focus, sound or receiver
 * carries over.
 */
#include "tandrel/kit/click_routines.h"
#include "tandrel/kit/ui_ani_control.h"
#include "tandrel/kit/ui_defaults.h"
#include "tandrel/kit/ui_label.h"
#include "tandrel/kit/ui_panel.h"
#include "tandrel/runtime/report_writer.h"
#include "ui_fixture.h"

namespace tandrel::test {
namespace {

class BaseControl : public UiTest {
  protected:
    // A form control: the base with inForm set, as buttons have it.
    ui_defaults& formControl(double px, double py, const char* name) {
        auto& c = make<ui_defaults>(px, py);
        c.inForm = 1;
        c.uiControlName = name;
        return c;
    }
};

// No frame is stepped here, so the sizes, room size and canvas precision must be in place as soon
// as the control exists.
TEST_F(BaseControl, CreationTakesBoxAndRoomSizes) {
    auto& c = make<ui_defaults>(10, 20);
    EXPECT_EQ(c.uiOrigWidth, 100);
    EXPECT_EQ(c.uiOrigHeight, 32);
    EXPECT_EQ(c.uiCurHeight, 32);
    EXPECT_EQ(c.uiGUIWidth, 800);
    EXPECT_EQ(c.uiGUIHeight, 480);
    EXPECT_EQ(c.box().left, 10);
    EXPECT_EQ(c.box().top, 20);
    EXPECT_EQ(p.canvas.precision(), 32);
    // Defaults that no drawing shows at once.
    EXPECT_EQ(c.uiAniSpeed, 0.85);
    EXPECT_EQ(c.canfocus, 1);
    EXPECT_EQ(make<ui_panel>(0, 0).canfocus, 0);
}

// A starts with the focus; then one press. The focus stays where it was whenever the press
// lands inside any control's box, whatever that control's state.
TEST_F(BaseControl, FocusRules) {
    struct Case {
        const char* name;
        // A plain function pointer will do because the lambdas capture nothing. A case that needs
        // a value from the test body would not convert to it.
        void (*alter)(ui_defaults& b);
        bool pressOnB;
        const char* expectFocus;  // nullptr: no control has the focus
    };
    const Case cases[] = {
        {"enabled control takes it", [](ui_defaults&) {}, true, "B"},
        {"disabled control", [](ui_defaults& b) { b.uiEnabled = 0; }, true, "A"},
        {"invisible control", [](ui_defaults& b) { b.uiVisible = 0; }, true, "A"},
        {"blocked control", [](ui_defaults& b) { b.uiMouseHandle = 0; }, true, "A"},
        {"cannot focus (a label)", [](ui_defaults& b) { b.canfocus = 0; }, true, "A"},
        {"not in a form", [](ui_defaults& b) { b.inForm = 0; }, true, "A"},
        {"empty space clears it", [](ui_defaults&) {}, false, nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        KitWorld q;
        auto& a = q.world.create<ui_defaults>(0, 0);
        a.inForm = 1;
        a.uiControlName = "A";
        auto& b = q.world.create<ui_defaults>(200, 0);
        b.inForm = 1;
        b.uiControlName = "B";
        auto& label = q.world.create<ui_label>(400, 0);
        q.tap(10, 10);
        q.frame();
        // A must hold the focus before the second press, otherwise the cases that expect "A" would
        // not show that it stayed. The label is asked because it learns of the focus without being
        // able to take it.
        ASSERT_EQ(label.uiFocusID, a.handle());
        k.alter(b);
        // B's box runs from x 200 to 300 and y 0 to 32, so (210, 10) lies in it, while (600, 300)
        // is below all three controls.
        q.tap(k.pressOnB ? 210 : 600, k.pressOnB ? 10 : 300);
        q.frame();
        const Handle want = !k.expectFocus          ? noone
                            : *k.expectFocus == 'A' ? a.handle()
                                                    : b.handle();
        // The cast gives the three list entries one pointer type; without it the braced list has
        // no common element type.
        for (ui_defaults* c : {&a, &b, static_cast<ui_defaults*>(&label)})
            EXPECT_EQ(c->uiFocusID, want) << c->uiControlName;
        EXPECT_EQ(a.isFocused, want == a.handle() ? 1 : 0);
        EXPECT_EQ(b.isFocused, want == b.handle() ? 1 : 0);
        EXPECT_EQ(label.uiRefresh, 1);
    }
}

TEST_F(BaseControl, PressOnEmptySpaceNeedsAFormControlToClear) {
    auto& label = make<ui_label>(0, 0);
    auto& plain = make<ui_defaults>(200, 0);  // inForm 0
    // The focus is written by hand because a control outside a form does not take it from a press.
    // With no form control in the world, the press below leaves both handles as they are.
    label.uiFocusID = plain.uiFocusID = plain.handle();
    p.tap(600, 300);
    p.frame();
    EXPECT_EQ(label.uiFocusID, plain.handle());
    EXPECT_EQ(plain.uiFocusID, plain.handle());
}

TEST_F(BaseControl, EmptySpaceClearsEveryControlOnce) {
    auto& a = formControl(0, 0, "A");
    // These fifty overlap at y 100 to 181, clear of the first press at (10, 10), which therefore
    // reaches A alone.
    for (int i = 0; i < 50; ++i) formControl(0, 100 + i, "");
    p.tap(10, 10);
    p.frame();
    ASSERT_EQ(a.isFocused, 1);
    // Taking the flag down here makes the 1 checked later the work of the clearing press, not of
    // the press that gave A the focus.
    p.world.each<ui_defaults>([](ui_defaults& c) { c.uiRefresh = 0; });
    p.tap(700, 400);
    p.frame();
    p.world.each<ui_defaults>([](ui_defaults& c) {
        EXPECT_TRUE(c.uiFocusID.none());
        EXPECT_EQ(c.isFocused, 0);
        EXPECT_EQ(c.uiRefresh, 1);
    });
}

TEST_F(BaseControl, EventProtocol) {
    struct Case {
        const char* name;
        ui_defaults::Reach reach;
        int target;  // 0 none, 1 the first receiver instance, 2 the receiver type
        int eventNum;
        std::size_t firstGets, secondGets;
    };
    // A type as target reaches both receivers, an instance just the one named. A negative number
    // holds the report back even though the target is valid for the given reach.
    const Case cases[] = {
        {"no event object", ui_defaults::Reach::instanceOrType, 0, 0, 0, 0},
        {"type-only ignores an instance", ui_defaults::Reach::typeOnly, 1, 0, 0, 0},
        {"type-only reaches the type", ui_defaults::Reach::typeOnly, 2, 3, 1, 1},
        {"instance-or-type, instance", ui_defaults::Reach::instanceOrType, 1, 3, 1, 0},
        {"instance-or-type, type", ui_defaults::Reach::instanceOrType, 2, 3, 1, 1},
        {"negative number", ui_defaults::Reach::instanceOrType, 2, -1, 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        KitWorld q;
        auto& r1 = q.world.create<receiver>(0, 0);
        auto& r2 = q.world.create<receiver>(0, 0);
        auto& c = q.world.create<ui_defaults>(0, 0);
        c.uiControlName = "sender";
        c.uiClickSound = 7;
        c.uiEventNum = k.eventNum;
        if (k.target == 1) c.uiEventObject = r1.handle();
        if (k.target == 2) c.uiEventObject = EventObject::of<receiver>();
        c.reportEvent(k.reach);
        // This has to be an ASSERT because got[0] is read below, which an empty vector does not
        // allow.
        ASSERT_EQ(r1.got.size(), k.firstGets);
        EXPECT_EQ(r2.got.size(), k.secondGets);
        if (k.firstGets) {
            EXPECT_EQ(r1.got[0].number, 3);
            EXPECT_EQ(r1.got[0].sender, "sender");
        }
        // The click follows whatever was reported.
        EXPECT_EQ(q.sound.played(), std::vector<int>{7});
    }
}

TEST_F(BaseControl, ClickSoundAndRoutines) {
    auto& c = make<ui_defaults>(0, 0);
    c.clickSound();  // no sound set
    EXPECT_TRUE(p.sound.calls.empty());

    c.uiClickSound = 4;
    c.soundindex = 2;
    c.world().notify(c.handle(), ui_defaults::kClickSound, c);  // not a click
    EXPECT_TRUE(p.sound.calls.empty());
    c.clickSound();
    ASSERT_EQ(p.sound.calls.size(), 1u);
    EXPECT_EQ(p.sound.calls[0].sound, 4);
    EXPECT_EQ(p.sound.calls[0].priority, 1);
    EXPECT_FALSE(p.sound.calls[0].loop);

    std::vector<int> calledWith;
    // The routine goes in under 4, the number uiClickSound already holds: with uiCallBackSound
    // set, that number picks a routine instead of a sound.
    clickRoutines(p.world).set(4, [&](ui_defaults& who, int index) {
        EXPECT_EQ(&who, &c);
        calledWith.push_back(index);
    });
    c.uiCallBackSound = 1;
    c.clickSound();
    // The routine is handed 1, the value in uiCallBackSound, while soundindex was set to 2.
    EXPECT_EQ(calledWith, std::vector<int>{1});
    EXPECT_EQ(p.sound.calls.size(), 1u);
    c.uiClickSound = 5;  // no such routine: nothing happens
    c.clickSound();
    EXPECT_EQ(calledWith.size(), 1u);
}

TEST_F(BaseControl, ClickRoutinesArePerWorld) {
    HeadlessPlatform other;
    // Unlike set, add chooses the number itself and returns it, so the caller must keep it to name
    // the routine later.
    const int n = clickRoutines(p.world).add([](ui_defaults&, int) {});
    EXPECT_TRUE(clickRoutines(p.world).has(n));
    EXPECT_FALSE(clickRoutines(other.world).has(n));
}

TEST_F(BaseControl, ResizeRequest) {
    auto& c = make<ui_defaults>(0, 0);  // base image 100 x 32
    c.uiSetWidth = 200;
    c.uiSetHeight = 64;
    // A request is in pixels and the scale follows from the base image: 200 / 100 and 64 / 32 both
    // give 2. Applying it also moves the original size and scale, then puts -1 in the request
    // fields to mark them as done.
    c.world().notify(c.handle(), ui_defaults::kApplySize, c);
    EXPECT_EQ(c.imageXscale, 2);
    EXPECT_EQ(c.uiOrigXscale, 2);
    EXPECT_EQ(c.uiOrigWidth, 200);
    EXPECT_EQ(c.uiSetWidth, -1);
    EXPECT_EQ(c.imageYscale, 2);
    EXPECT_EQ(c.uiCurHeight, 64);
    EXPECT_EQ(c.uiSetHeight, -1);
    EXPECT_EQ(c.boxWidth(), 200);

    // Going from 200 to 50 shows that a request is measured against the base image, not against
    // the current width.
    c.uiSetWidth = 50;  // the drawing applies requests too
    frames(1);
    EXPECT_EQ(c.boxWidth(), 50);
    EXPECT_EQ(c.uiSetWidth, -1);
}

TEST_F(BaseControl, DestructionEndsItsAnimations) {
    auto& c = make<ui_defaults>(0, 0);
    auto& other = make<ui_defaults>(0, 0);
    c.uiAnimated = other.uiAnimated = 1;
    c.uiPulse = other.uiPulse = 0.2;
    c.uiWobble = 5;
    frames(1);
    // Each running effect has its own controller: pulse and wobble for c, pulse for other.
    // Destroying c must take its two and leave the third.
    EXPECT_EQ(count<ui_ani_control>(), 3u);
    c.destroy();
    EXPECT_EQ(count<ui_ani_control>(), 1u);
}

TEST_F(BaseControl, ReportAddsTheControlFields) {
    auto& c = make<ui_defaults>(0, 0);
    c.uiControlName = "play";
    c.uiTextValue = "Play";
    c.uiAlpha = 0.5;
    ReportWriter out;
    c.report(out);
    const std::string json = out.jsonMembers();
    // Name and value are searched for as one string, so the space after the colon is part of what
    // must match.
    EXPECT_NE(json.find("\"type\": \"ui_defaults\""), std::string::npos);
    EXPECT_NE(json.find("\"uiControlName\": \"play\""), std::string::npos);
    EXPECT_NE(json.find("\"uiTextValue\": \"Play\""), std::string::npos);
    EXPECT_NE(json.find("\"uiVisible\": 1"), std::string::npos);
    EXPECT_NE(json.find("\"uiEnabled\": 1"), std::string::npos);
    EXPECT_NE(json.find("\"uiAlpha\": 0.5"), std::string::npos);
}

}  // namespace
}  // namespace tandrel::test
