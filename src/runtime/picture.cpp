/*
 * Keeps pictures under their index and puts off drawing them until they are needed. A set painter
 * marks a picture as not yet drawn: find runs it on first use, paintNext runs one per call, and
 * adopt replaces it with ready pixels.
 */
#include "tandrel/runtime/picture.h"

#include <algorithm>

namespace tandrel {

ImageId PictureBank::add(Picture picture) {
    if (picture.frameCount < 1) picture.frameCount = 1;
    pictures_.push_back(std::move(picture));
    return static_cast<ImageId>(pictures_.size() - 1);
}

const Picture* PictureBank::find(ImageId id) const {
    if (id < 0 || id >= count()) return nullptr;
    Picture& p = pictures_[static_cast<std::size_t>(id)];
    if (p.painter) paint(p);
    return &p;
}

// Takes pixels only for a picture still undrawn, and only in the exact amount: two frames of 4 by
// 3 need 24, stored frame after frame.
bool PictureBank::adopt(ImageId id, const std::uint32_t* pixels, std::size_t count) {
    if (id < 0 || id >= this->count() || !pixels) return false;
    Picture& p = pictures_[static_cast<std::size_t>(id)];
    const std::size_t size = static_cast<std::size_t>(std::max(p.width, 0)) *
                             static_cast<std::size_t>(std::max(p.height, 0));
    if (!p.painter || size == 0 || count != size * static_cast<std::size_t>(p.frameCount))
        return false;
    p.painter = nullptr;
    p.frames.clear();
    for (std::size_t at = 0; at < count; at += size)
        p.frames.emplace_back(pixels + at, pixels + at + size);
    return true;
}

void PictureBank::paint(Picture& p) {
    // The painter is detached before it runs, so a lookup of the same picture from inside it does
    // not start it again.
    auto painter = std::move(p.painter);
    p.painter = nullptr;
    painter(p);
}

bool PictureBank::paintNext() {
    // unpainted_ only moves forward; pictures that find or adopt has dealt with are stepped over.
    for (; unpainted_ < pictures_.size(); ++unpainted_) {
        Picture& p = pictures_[unpainted_];
        if (p.painter) {
            paint(p);
            ++unpainted_;
            return true;
        }
    }
    return false;
}

ImageId PictureBank::idOf(std::string_view name) const {
    for (std::size_t i = 0; i < pictures_.size(); ++i)
        if (pictures_[i].name == name) return static_cast<ImageId>(i);
    return noImage;
}

}  // namespace tandrel
