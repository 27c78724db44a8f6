/*
 * Moves, measures and draws one object of a world. Velocity is held twice, as hspeed_ and vspeed_
 * and as speed_ and direction_, and each setter brings the other pair into line. An update through
 * applyMotion adds gravity, then the velocity, and then lets a running path overwrite the
 * position. Without a world, pictures are not found and sizes come out as 0. The count of armed
 * timers is kept here and in the world together.
 */
#include "tandrel/runtime/instance.h"

#include <cmath>

#include "tandrel/runtime/canvas.h"
#include "tandrel/runtime/degrees.h"
#include "tandrel/runtime/misuse.h"
#include "tandrel/runtime/path.h"
#include "tandrel/runtime/report_writer.h"
#include "tandrel/runtime/world.h"

namespace tandrel {

void Instance::destroy() {
    if (world_) world_->destroy(handle_);
}

double Instance::spriteWidth() const {
    const Picture* p = world_ ? world_->pictures().find(sprite) : nullptr;
    return p ? p->width : 0;
}

double Instance::spriteHeight() const {
    const Picture* p = world_ ? world_->pictures().find(sprite) : nullptr;
    return p ? p->height : 0;
}

// A negative scale mirrors about the origin, so the edge is shifted to keep width and height
// positive. With width 32, origin 8 and scale -1 at px 100, left goes from 108 to 76 and w from
// -32 to 32. imageAngle plays no part.
Box Instance::boxAt(double px, double py) const {
    const Picture* p = world_ ? world_->pictures().find(sprite) : nullptr;
    if (!p) return Box{px, py, 0, 0};
    double left = px - p->xorigin * imageXscale;
    double top = py - p->yorigin * imageYscale;
    double w = p->width * imageXscale;
    double h = p->height * imageYscale;
    if (w < 0) {
        left += w;
        w = -w;
    }
    if (h < 0) {
        top += h;
        h = -h;
    }
    return Box{left, top, w, h};
}

void Instance::setSpeed(double s) {
    speed_ = s;
    hspeed_ = s * degCos(direction_);
    // y grows downwards, so direction 90 with a positive speed gives a negative vspeed_.
    vspeed_ = -s * degSin(direction_);
}

void Instance::setDirection(double degrees) {
    double d = std::fmod(degrees, 360.0);
    direction_ = d < 0 ? d + 360 : d;
    setSpeed(speed_);
}

void Instance::setMotion(double degrees, double s) {
    // Set first, because setDirection derives the velocity from speed_.
    speed_ = s;
    setDirection(degrees);
}

void Instance::setHspeed(double h) {
    hspeed_ = h;
    syncPolar();
}

void Instance::setVspeed(double v) {
    vspeed_ = v;
    syncPolar();
}

void Instance::syncPolar() {
    speed_ = std::hypot(hspeed_, vspeed_);
    if (speed_ == 0) return;  // keep the last direction
    double d = std::atan2(-vspeed_, hspeed_) * 180 / M_PI;
    direction_ = d < 0 ? d + 360 : d;
}

void Instance::applyMotion() {
    if (gravity != 0) {
        hspeed_ += gravity * degCos(gravityDirection);
        vspeed_ -= gravity * degSin(gravityDirection);
        syncPolar();
    }
    x += hspeed_;
    y += vspeed_;
    if (pathId_ >= 0) followPath();
}

void Instance::startPath(int id, double speed, PathEnd end, bool absolute) {
    const Path* p = world_ ? world_->paths().find(id) : nullptr;
    // Path numbers come from the world's paths (add, idOf); endPath stops a run.
    TANDREL_MISUSE_CHECK(p || !world_, "a path number not in the world's paths");
    if (!p) return;
    pathId_ = id;
    pathSpeed = speed;
    pathEnd_ = end;
    pathPosition = speed < 0 ? 1 : 0;
    const PathPoint from = p->pointAt(pathPosition);
    // The offset keeps the instance where it stands: the path is followed as if it began, or with
    // negative speed ended, at x and y.
    pathOffsetX_ = absolute ? 0 : x - from.x;
    pathOffsetY_ = absolute ? 0 : y - from.y;
}

void Instance::followPath() {
    const Path* p = world_->paths().find(pathId_);
    if (!p || p->length() <= 0) {
        endPath();
        return;
    }
    // Position is a fraction of the path: speed 5 on a length of 200 adds 0.025 per call.
    pathPosition += pathSpeed / p->length();
    const bool atEnd =
        pathPosition >= 1 || pathPosition < 0 || (pathSpeed < 0 && pathPosition == 0);
    if (atEnd) {
        const bool forward = pathSpeed >= 0;
        switch (pathEnd_) {
            case PathEnd::stop:
                pathPosition = forward ? 1 : 0;
                break;
            case PathEnd::restart:
                // The overshoot carries over: forward 1.02 becomes 0.02, backward -0.02 becomes
                // 0.98.
                pathPosition += forward ? -1 : 1;
                break;
            case PathEnd::continueFromEnd: {
                const PathPoint a = p->pointAt(0), b = p->pointAt(1);
                const double sign = forward ? 1 : -1;
                // The next lap starts where this one ended, so the path is shifted by the distance
                // between its two ends.
                pathOffsetX_ += sign * (b.x - a.x);
                pathOffsetY_ += sign * (b.y - a.y);
                pathPosition += forward ? -1 : 1;
                break;
            }
            case PathEnd::reverse:
                // The overshoot is mirrored: 1.02 turns into 0.98 going back.
                pathPosition = forward ? 2 - pathPosition : -pathPosition;
                pathSpeed = -pathSpeed;
                break;
        }
    }
    const PathPoint at = p->pointAt(pathPosition);
    x = at.x + pathOffsetX_;
    y = at.y + pathOffsetY_;
    if (atEnd) {
        // endPath comes first, so a run that onPathEnd starts is not stopped at once.
        if (pathEnd_ == PathEnd::stop) endPath();
        onPathEnd();
    }
}

void Instance::setTimer(int index, int frames) {
    if (index < 0 || index >= kTimers) return;
    int& t = timers_[static_cast<std::size_t>(index)];
    const bool wasArmed = t > 0;
    t = frames > 0 ? frames : -1;
    // The difference is 1, 0 or -1; restarting a running timer gives 0, so it is counted once.
    setArmed((t > 0) - wasArmed);
}

void Instance::setArmed(int delta) {
    armedTimers_ += delta;
    if (world_) world_->armedTimers_ += delta;
}

int Instance::timer(int index) const {
    if (index < 0 || index >= kTimers) return -1;
    return timers_[static_cast<std::size_t>(index)];
}

void Instance::drawSelf(Canvas& canvas) const {
    if (sprite == noImage) return;
    canvas.image(sprite, static_cast<int>(std::floor(imageIndex)), x, y, imageXscale, imageYscale,
                 imageAngle, imageBlend, imageAlpha);
}

void Instance::report(ReportWriter& out) const {
    out.add("type", std::string(type().name));
    out.add("id", static_cast<double>(handle_.serial));
    out.add("x", x);
    out.add("y", y);
    out.add("depth", depth);
    out.add("visible", visible ? 1.0 : 0.0);
    out.add("active", active() ? 1.0 : 0.0);
    const Box b = box();
    out.add("boxX", b.left);
    out.add("boxY", b.top);
    out.add("boxWidth", b.width);
    out.add("boxHeight", b.height);
}

}  // namespace tandrel
