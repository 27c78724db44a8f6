#include "runtime/picture.h"

namespace tandrel {

ImageId PictureBank::add(Picture picture) {
    if (picture.frameCount < 1) picture.frameCount = 1;
    pictures_.push_back(std::move(picture));
    return static_cast<ImageId>(pictures_.size() - 1);
}

const Picture* PictureBank::find(ImageId id) const {
    if (id < 0 || id >= count()) return nullptr;
    return &pictures_[static_cast<std::size_t>(id)];
}

ImageId PictureBank::idOf(std::string_view name) const {
    for (std::size_t i = 0; i < pictures_.size(); ++i)
        if (pictures_[i].name == name) return static_cast<ImageId>(i);
    return noImage;
}

}  // namespace tandrel
