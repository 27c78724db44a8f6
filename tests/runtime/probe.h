/*
 * Turns the events of instances into lines of text, "name:event", so that a test can compare who
 * heard what and in which order. The probes made by one fixture share a single vector, which makes
 * the order across instances visible too. The fixture owns the headless world and the log, and its
 * helper ties a new probe to that log once the world has created it. The two derived types add
 * nothing but a type of their own, for tests of lookups by type.
 */
#pragma once
// Test types that log every event they receive into a shared log.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tandrel/headless/headless_platform.h"
#include "tandrel/runtime/canvas.h"
#include "tandrel/runtime/world.h"

namespace tandrel::test {

using Log = std::vector<std::string>;

class Probe : public Instance {
    TANDREL_TYPE(Probe, Instance)
  public:
    // Not owned. While it is null, say() drops the event, so whatever happens before the log is
    // attached leaves no entry.
    Log* log = nullptr;
    std::string name = "p";
    // A handle instead of a pointer, so it can still be compared after the sender is gone.
    Handle lastSender;
    int timerRearm = -1;  // when >= 0, timer 0 re-arms itself with this many frames
    // Frame count at each timer event, whichever timer fired; the log holds the order but not the
    // frame.
    std::vector<long> timerFrames;

    void say(const std::string& what) {
        if (log) log->push_back(name + ":" + what);
    }

  protected:
    void onCreate() override { say("create"); }
    void onDestroy() override { say("destroy"); }
    void onBeginStep() override { say("beginStep"); }
    void onTimer(int n) override {
        say("timer" + std::to_string(n));
        timerFrames.push_back(static_cast<long>(world().frameCount()));
        // Timer 0 is set again from inside its own event. With the initial -1 it fires once and
        // stays off.
        if (n == 0 && timerRearm >= 0) setTimer(0, timerRearm);
    }
    void onPointerPress() override { say("press"); }
    void onPointerHeld() override { say("held"); }
    void onPointerRelease() override { say("release"); }
    void onPointerLeave() override { say("leave"); }
    void onGlobalPress() override { say("globalPress"); }
    void onGlobalRelease() override { say("globalRelease"); }
    void onWheel(int n) override { say("wheel" + std::to_string(n)); }
    void onKeyDown(int k) override { say("keyDown" + std::to_string(k)); }
    void onKeyHeld(int k) override { say("keyHeld" + std::to_string(k)); }
    void onKeyUp(int k) override { say("keyUp" + std::to_string(k)); }
    void onDialogResult(const DialogResult& r) override { say("dialog" + std::to_string(r.id)); }
    void onStep() override { say("step"); }
    void onEndStep() override { say("endStep"); }
    void onBeginDraw(Canvas&) override { say("beginDraw"); }
    void onDraw(Canvas&) override { say("draw"); }
    void onEndDraw(Canvas&) override { say("endDraw"); }
    void onNotify(int n, Instance& sender) override {
        lastSender = sender.handle();
        say("notify" + std::to_string(n));
    }
    void onRoomEnd() override { say("roomEnd"); }
};

class DerivedProbe : public Probe {
    TANDREL_TYPE(DerivedProbe, Probe)
};

// A sibling of DerivedProbe: lookups for Probe find both, lookups for one never find the other.
class OtherProbe : public Probe {
    TANDREL_TYPE(OtherProbe, Probe)
};

// A headless world with a 10 x 10 picture and a helper that creates logging probes.
struct ProbeWorld : ::testing::Test {
    HeadlessPlatform p;
    Log log;
    // Initialised through p, so p has to stay declared above it.
    ImageId square = p.world.pictures().add(Picture{"square", 10, 10, 0, 0, 1, {}});

    template <class T = Probe>
    T& make(const std::string& probeName, double x = 0, double y = 0) {
        // The world creates the probe first; log and name are set afterwards, so events raised
        // during create() are not recorded.
        T& t = p.world.create<T>(x, y);
        t.log = &log;
        t.name = probeName;
        return t;
    }
};

}  // namespace tandrel::test
