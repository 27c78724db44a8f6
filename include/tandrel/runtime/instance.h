#pragma once
/// @file
/// Instance, the base of every object type.

#include <array>
#include <string>

#include "tandrel/runtime/type_info.h"
#include "tandrel/runtime/types.h"

namespace tandrel {

class Canvas;
class World;
struct DialogResult;
class ReportWriter;

/// The base of every object type. The world owns every instance (World::create, a room's
/// placements); others refer to instances by Handle. Events are virtual members with empty
/// defaults, run by World::frame in its order; a derived type that runs its parent's handling
/// first calls it explicitly. A derived type declares its descriptor with TANDREL_TYPE.
class Instance {
    // Read by every phase of every frame: kept together at the front of the object.
    World* world_ = nullptr;
    Handle handle_{};
    bool dead_ = false;
    bool destroying_ = false;
    bool active_ = true;
    bool pointerInside_ = false;
    int armedTimers_ = 0;

  public:
    /// The descriptor of Instance, the root of every type.
    static const TypeInfo& staticType() {
        static const TypeInfo info{"instance", nullptr};
        return info;
    }
    /// The instance's own type (TANDREL_TYPE overrides it).
    virtual const TypeInfo& type() const { return staticType(); }
    /// Whether the instance is of type t or one derived from it.
    bool isA(const TypeInfo& t) const { return type().isA(t); }

    /// Made by the world (World::create, a room's placements). A derived type's constructor
    /// runs before the instance is placed, so it cannot use world() yet; onCreate can.
    Instance() = default;
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;
    /// Run by the world once the instance is gone, at the end of that frame, or with the world.
    virtual ~Instance() = default;

    /// The world that owns the instance; only once it is placed.
    World& world() const { return *world_; }
    /// The name others keep it by.
    Handle handle() const { return handle_; }
    /// False once destroyed (or taken by a room change); the memory lives to the frame's end.
    bool alive() const { return !dead_; }
    /// Alive and not deactivated (World::deactivate): takes part in events and queries.
    bool active() const { return active_ && !dead_; }
    /// Destroys this instance: its destroy event runs at once, it takes part in nothing more.
    void destroy();

    // --- placement and looks ----------------------------------------------------------------
    ///@{
    /// Position in room pixels: where the reference point of the base image lies.
    double x = 0, y = 0;
    ///@}
    ///@{
    /// Where the instance was placed.
    double xStart = 0, yStart = 0;
    ///@}
    ///@{
    /// The position at the start of this frame's begin step.
    double xPrevious = 0, yPrevious = 0;
    ///@}
    double depth = 0;          ///< higher depth is drawn first; lower depth on top
    bool visible = true;       ///< false: runs every event but the three drawing events
    bool persistent = false;   ///< survives room changes
    bool solid = false;        ///< an obstacle to World::placeFree
    ImageId sprite = noImage;  ///< the base image: gives the box
    double imageIndex = 0;     ///< the frame of the base image drawn (its whole part)
    ///@{
    /// The base image's scale, across and down; negative mirrors. Scales the box too.
    double imageXscale = 1, imageYscale = 1;
    ///@}
    double imageAngle = 0;  ///< degrees counterclockwise; drawing only, the box ignores it
    Color imageBlend = colors::white;  ///< tint multiplied into the image; white leaves it
    double imageAlpha = 1;             ///< opacity of the base image, 0 to 1

    /// The base image's width in pixels, unscaled; 0 without one.
    double spriteWidth() const;
    /// The base image's height in pixels, unscaled; 0 without one.
    double spriteHeight() const;
    /// The box: the base image's rectangle around the position, scaled (rotation is ignored);
    /// an empty box at the position without a base image.
    Box box() const { return boxAt(x, y); }
    /// The box the instance would have at (px, py).
    Box boxAt(double px, double py) const;
    /// The hit shape used by pointer events and point queries; the box unless overridden.
    /// Only an instance with a base image receives pointer events.
    virtual bool containsPoint(double px, double py) const { return box().contains(px, py); }

    // --- built-in motion --------------------------------------------------------------------
    // Speed and direction and horizontal and vertical speed are two views of one velocity and
    // stay consistent; the motion phase of every frame adds gravity, then moves the position.

    /// Pixels a frame along direction().
    double speed() const { return speed_; }
    /// Degrees, counterclockwise, 0 right, from 0 to below 360; kept when the speed drops to 0.
    double direction() const { return direction_; }
    /// Pixels a frame rightwards.
    double hspeed() const { return hspeed_; }
    /// Pixels a frame downwards.
    double vspeed() const { return vspeed_; }
    /// Sets the speed, keeping the direction.
    void setSpeed(double s);
    /// Sets the direction in degrees (any angle), keeping the speed.
    void setDirection(double degrees);
    /// Sets direction and speed at once.
    void setMotion(double degrees, double s);
    /// Sets the horizontal speed, keeping the vertical one.
    void setHspeed(double h);
    /// Sets the vertical speed, keeping the horizontal one.
    void setVspeed(double v);
    double gravity = 0;  ///< pixels a frame added to the speed each frame, towards gravityDirection
    double gravityDirection = 270;  ///< 270 pulls down

    // --- paths ----------------------------------------------------------------------------
    /// What following a path does at its end: stop there; restart from its start; continue
    /// from its end, the path moved on by the distance between its ends; reverse, coming back
    /// the other way. onPathEnd runs after it in every case.
    enum class PathEnd { stop, restart, continueFromEnd, reverse };
    /// Follows path `id` (world().paths()) at `speed` pixels a frame, negative backwards, from
    /// the path's own coordinates (absolute) or from where the instance stands. The position
    /// moves in the motion phase, after the built-in motion. A path not in the bank is ignored.
    void startPath(int id, double speed, PathEnd end, bool absolute);
    /// Stops following the path where the instance is.
    void endPath() { pathId_ = -1; }
    /// The path followed, or -1.
    int path() const { return pathId_; }
    double pathPosition = 0;  ///< 0 to 1; may be set while following
    double pathSpeed = 0;     ///< pixels a frame along the path, negative backwards; may be set

    // --- frame timers -----------------------------------------------------------------------
    /// The number of frame timers an instance has.
    static constexpr int kTimers = 12;
    /// A timer set to n fires n frames later (counted in the timer phase); 0 or less turns it
    /// off. Indices outside 0 to 11 are ignored.
    void setTimer(int index, int frames);
    /// The frames left on a timer, or -1 when it is off (or the index is out of range).
    int timer(int index) const;

    /// Fields for the headless report; types add their own after calling the parent's.
    virtual void report(ReportWriter& out) const;

  protected:
    /// Draws the base image with the instance's own frame, scale, rotation, tint and opacity.
    void drawSelf(Canvas& canvas) const;

    // --- events ----------------------------------------------------------------------------
    /// Placed: position, start position and scale are set; a room's creation settings come
    /// after it.
    virtual void onCreate() {}
    /// Destroyed by destroy() or World::destroy, at once; not run by a room change.
    virtual void onDestroy() {}
    /// First in the frame, after xPrevious and yPrevious are set.
    virtual void onBeginStep() {}
    /// Timer `index` ran out.
    virtual void onTimer(int /*index*/) {}
    /// The primary pointer went down inside the hit shape.
    virtual void onPointerPress() {}
    /// Held down while inside.
    virtual void onPointerHeld() {}
    /// Went up inside.
    virtual void onPointerRelease() {}
    /// Was inside in the previous frame, is outside now.
    virtual void onPointerLeave() {}
    /// Went down anywhere.
    virtual void onGlobalPress() {}
    /// Went up anywhere.
    virtual void onGlobalRelease() {}
    /// The wheel turned this frame: notches, positive up.
    virtual void onWheel(int /*notches*/) {}
    /// A key went down this frame (keys.h).
    virtual void onKeyDown(int /*code*/) {}
    /// A key is held down, every frame it is.
    virtual void onKeyHeld(int /*code*/) {}
    /// A key went up this frame.
    virtual void onKeyUp(int /*code*/) {}
    /// An answer of the text-input dialog arrived; every instance hears every answer, and
    /// tells its own by the request's id.
    virtual void onDialogResult(const DialogResult& /*result*/) {}
    /// The step, after the input events.
    virtual void onStep() {}
    /// After the built-in motion.
    virtual void onEndStep() {}
    /// Before the backgrounds are drawn.
    virtual void onBeginDraw(Canvas& /*canvas*/) {}
    /// The instance's drawing, by depth; an instance that draws nothing else calls drawSelf.
    virtual void onDraw(Canvas& /*canvas*/) {}
    /// After everything else is drawn.
    virtual void onEndDraw(Canvas& /*canvas*/) {}
    /// Raised by code, at once, inside the raiser; numbers 0 to 15.
    virtual void onNotify(int /*number*/, Instance& /*sender*/) {}
    /// The room is about to change (World::gotoRoom); persistent instances hear it too.
    virtual void onRoomEnd() {}
    /// A followed path reached its end.
    virtual void onPathEnd() {}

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
