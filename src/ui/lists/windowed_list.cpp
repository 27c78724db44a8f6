#include "tandrel/kit/windowed_list.h"

#include <algorithm>

#include "tandrel/runtime/world.h"

namespace tandrel {

int WindowedList::rowAt(double p) const {
    const std::size_t n = std::min(items.size(), itemspos.size());
    const auto end = itemspos.begin() + static_cast<std::ptrdiff_t>(n);
    const auto it = std::upper_bound(itemspos.begin(), end, p);
    return it == end ? itemindex : static_cast<int>(it - itemspos.begin());
}

bool WindowedList::beginSurface(Canvas& canvas, double width, double height) {
    const int w = surfaceSide(width), h = surfaceSide(height);
    // A box that grew past the surface would lose the rows beyond it; one that shrank keeps
    // its surface, so resizing back and forth makes none.
    if (canvas.imageExists(CurSurface) && (w > surfaceWidth_ || h > surfaceHeight_)) {
        canvas.freeImage(CurSurface);
        CurSurface = noImage;
    }
    if (!canvas.imageExists(CurSurface)) {
        CurSurface = canvas.createSurface(w, h);
        if (CurSurface == noImage) return false;
        surfaceWidth_ = w;
        surfaceHeight_ = h;
    }
    canvas.setTarget(CurSurface);
    canvas.clear(colors::black, 0);
    canvas.setTextureFiltering(false);
    return true;
}

void WindowedList::endSurface(Canvas& canvas, double sx, double sy, double w, double h, double x,
                              double y) {
    canvas.setTextureFiltering(true);
    canvas.resetTarget();
    // The rows already carry the drawing opacity; the copy adds none of its own.
    canvas.imagePart(CurSurface, 0, sx, sy, w, h, x, y, 1, 1, colors::white, 1);
}

void WindowedList::freeSurface() {
    if (CurSurface == noImage) return;
    world().canvas().freeImage(CurSurface);
    CurSurface = noImage;
}

void WindowedList::reportPick() {
    notifyCombo();
    clickSound();
    setTimer(0, std::max(uiDelayEvent, 1));
}

void WindowedList::onTimer(int index) {
    ScrollList::onTimer(index);
    if (index == 0) notifyEventObject(Reach::typeOnly);
}

void WindowedList::afterMemo() {
    if (uiMoveToTop == 0) return;
    drawy = 0;
    uiMoveToTop = 0;
}

void WindowedList::onDestroy() {
    freeSurface();
    ScrollList::onDestroy();
}

void WindowedList::onRoomEnd() {
    ScrollList::onRoomEnd();
    freeSurface();
}

}  // namespace tandrel
