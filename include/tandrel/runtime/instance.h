#pragma once
// Instance: the base of every object type. The world owns every instance; others refer to
// instances by Handle. Events are virtual members with empty defaults; a derived type that
// runs its parent's handling first calls it explicitly.

#include <array>
#include <string>

#include "tandrel/runtime/type_info.h"
#include "tandrel/runtime/types.h"

namespace tandrel {

class Canvas;
class World;
struct DialogResult;
class ReportWriter;

class Instance {
    /// Read by every phase of every frame: kept together at the front of the object.
    World* world_ = nullptr;
    Handle handle_{};
    bool dead_ = false;
    bool destroying_ = false;
    bool active_ = true;
    bool pointerInside_ = false;
    int armedTimers_ = 0;

  public:
    static const TypeInfo& staticType() {
        static const TypeInfo info{"instance", nullptr};
        return info;
    }
    virtual const TypeInfo& type() const { return staticType(); }
    bool isA(const TypeInfo& t) const { return type().isA(t); }

    Instance() = default;
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;
    virtual ~Instance() = default;

    World& world() const { return *world_; }
    Handle handle() const { return handle_; }
    bool alive() const { return !dead_; }
    bool active() const { return active_ && !dead_; }
    /// Destroys this instance: its destroy event runs at once, it takes part in nothing more.
    void destroy();

    // --- placement and looks ----------------------------------------------------------------
    double x = 0, y = 0;
    double xStart = 0, yStart = 0;
    double xPrevious = 0, yPrevious = 0;
    double depth = 0;  ///< higher depth is drawn first; lower depth on top
    bool visible = true;
    bool persistent = false;  ///< survives room changes
    bool solid = false;
    ImageId sprite = noImage;  ///< the base image: gives the box
    double imageIndex = 0;
    double imageXscale = 1, imageYscale = 1;
    double imageAngle = 0;
    Color imageBlend = colors::white;
    double imageAlpha = 1;

    /// Base image size (0 without one) and the box: the image's rectangle around the
    /// position, scaled (rotation is ignored).
    double spriteWidth() const;
    double spriteHeight() const;
    Box box() const { return boxAt(x, y); }
    Box boxAt(double px, double py) const;
    /// The hit shape used by pointer events and point queries; the box unless overridden.
    /// Only an instance with a base image receives pointer events.
    virtual bool containsPoint(double px, double py) const { return box().contains(px, py); }

    // --- built-in motion --------------------------------------------------------------------
    /// Speed and direction (degrees, counterclockwise, 0 right) and horizontal and vertical
    /// speed are two views of one velocity and stay consistent.
    double speed() const { return speed_; }
    double direction() const { return direction_; }
    double hspeed() const { return hspeed_; }
    double vspeed() const { return vspeed_; }
    void setSpeed(double s);
    void setDirection(double degrees);
    void setMotion(double degrees, double s);
    void setHspeed(double h);
    void setVspeed(double v);
    double gravity = 0;
    double gravityDirection = 270;  ///< 270 pulls down

    // --- paths ----------------------------------------------------------------------------
    /// What following a path does at its end; onPathEnd runs after it in every case.
    enum class PathEnd { stop, restart, continueFromEnd, reverse };
    /// Follows path `id` (world().paths()) at `speed` pixels a frame, negative backwards, from
    /// the path's own coordinates (absolute) or from where the instance stands. The position
    /// moves in the motion phase, after the built-in motion.
    void startPath(int id, double speed, PathEnd end, bool absolute);
    void endPath() { pathId_ = -1; }
    int path() const { return pathId_; }
    double pathPosition = 0;  ///< 0 to 1; may be set while following
    double pathSpeed = 0;

    // --- frame timers -----------------------------------------------------------------------
    static constexpr int kTimers = 12;
    /// A timer set to n fires n frames later (counted in the timer phase); -1 turns it off.
    /// Indices outside 0 to 11 are ignored.
    void setTimer(int index, int frames);
    int timer(int index) const;

    /// Fields for the headless report; types add their own after calling the parent's.
    virtual void report(ReportWriter& out) const;

  protected:
    /// Draws the base image with the instance's own frame, scale, rotation, tint and opacity.
    void drawSelf(Canvas& canvas) const;

    // --- events ----------------------------------------------------------------------------
    virtual void onCreate() {}
    virtual void onDestroy() {}
    virtual void onBeginStep() {}
    virtual void onTimer(int /*index*/) {}
    virtual void onPointerPress() {}          // the primary pointer went down inside the hit shape
    virtual void onPointerHeld() {}           // held down while inside
    virtual void onPointerRelease() {}        // went up inside
    virtual void onPointerLeave() {}          // was inside in the previous frame, is outside now
    virtual void onGlobalPress() {}           // went down anywhere
    virtual void onGlobalRelease() {}         // went up anywhere
    virtual void onWheel(int /*notches*/) {}  // positive up
    virtual void onKeyDown(int /*code*/) {}
    virtual void onKeyHeld(int /*code*/) {}
    virtual void onKeyUp(int /*code*/) {}
    virtual void onDialogResult(const DialogResult& /*result*/) {}
    virtual void onStep() {}
    virtual void onEndStep() {}
    virtual void onBeginDraw(Canvas& /*canvas*/) {}
    virtual void onDraw(Canvas& /*canvas*/) {}
    virtual void onEndDraw(Canvas& /*canvas*/) {}
    /// Raised by code, at once, inside the raiser; numbers 0 to 15.
    virtual void onNotify(int /*number*/, Instance& /*sender*/) {}
    virtual void onRoomEnd() {}
    virtual void onPathEnd() {}  // a followed path reached its end

  private:
    friend class World;
    void applyMotion();
    void syncPolar();
    void setArmed(int delta);
    void followPath();

    double speed_ = 0, direction_ = 0, hspeed_ = 0, vspeed_ = 0;
    int pathId_ = -1;
    PathEnd pathEnd_ = PathEnd::stop;
    double pathOffsetX_ = 0, pathOffsetY_ = 0;
    std::array<int, kTimers> timers_{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
};

}  // namespace tandrel
