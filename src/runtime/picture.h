#pragma once
// Pictures are the game's images: drawn by code at start-up into RGBA pixels, then handed to
// whichever canvas runs. A picture without pixels still has a size, which is all the logic
// (boxes, hit tests) and the recording canvas need.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/types.h"

namespace tandrel {

struct Picture {
    std::string name;
    int width = 0;
    int height = 0;
    int xorigin = 0;  // reference point, in pixels from the top-left corner
    int yorigin = 0;
    int frameCount = 1;
    // One buffer per frame, width * height pixels, 0xAARRGGBB, premultiplied alpha.
    // Empty when the picture has a size only.
    std::vector<std::vector<std::uint32_t>> frames;
    // The solid part of the picture in pixels, right and bottom inclusive (a bubble's text
    // area comes from it); a right below 0 means the whole picture.
    int bboxLeft = 0, bboxTop = 0, bboxRight = -1, bboxBottom = -1;
};

// The world's pictures by asset number; it owns them for its whole life.
class PictureBank {
  public:
    ImageId add(Picture picture);
    const Picture* find(ImageId id) const;
    // The asset number of the picture with this name, or noImage.
    ImageId idOf(std::string_view name) const;
    int count() const { return static_cast<int>(pictures_.size()); }

  private:
    std::vector<Picture> pictures_;
};

}  // namespace tandrel
