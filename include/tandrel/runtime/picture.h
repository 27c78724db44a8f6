#pragma once
/// @file
/// Pictures, the game's images, and the world's bank of them.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tandrel/runtime/types.h"

namespace tandrel {

/// An image of the game, drawn by code into RGBA pixels (makePicture, raster.h), then handed
/// to whichever canvas runs. A picture without pixels still has a size, which is all the logic
/// (boxes, hit tests) and the recording canvas need. A picture may come with a painter that
/// draws its pixels when it is first looked up, so start-up pays only for what the first
/// frames show.
struct Picture {
    std::string name;  ///< what PictureBank::idOf finds it by
    int width = 0;     ///< in pixels
    int height = 0;    ///< in pixels
    /// The reference point's x, in pixels from the left edge: where an instance's position
    /// puts it, and the centre of its scaling and rotation.
    int xorigin = 0;
    int yorigin = 0;     ///< the reference point's y, in pixels from the top edge
    int frameCount = 1;  ///< frames of animation, at least 1 (Instance::imageIndex picks one)
    /// One buffer per frame, width * height pixels, 0xAARRGGBB, premultiplied alpha.
    /// Empty when the picture has a size only.
    std::vector<std::vector<std::uint32_t>> frames;
    ///@{
    /// The solid part of the picture in pixels, right and bottom inclusive (a bubble's text
    /// area comes from it); a right below 0 means the whole picture.
    int bboxLeft = 0, bboxTop = 0, bboxRight = -1, bboxBottom = -1;
    ///@}
    /// Fills `frames` at the picture's first lookup in a bank, then is dropped. It runs later
    /// than the code that made it, so it must own everything it uses.
    std::function<void(Picture&)> painter = nullptr;
};

/// The world's pictures by asset number; it owns them for its whole life.
class PictureBank {
  public:
    /// Adds a picture (a frame count below 1 becomes 1) and returns its asset number, the next
    /// one from 0.
    ImageId add(Picture picture);
    /// The picture with its pixels, or null for a number not in the bank: the first lookup of a
    /// picture with a painter paints it. The pointer stays valid until the next add.
    const Picture* find(ImageId id) const;
    /// Paints one picture that has not been looked up yet; false when none is left. For front
    /// ends that fill idle time, so that no later frame waits for a painter.
    bool paintNext();
    /// Gives a picture that was never looked up the pixels painted elsewhere (a worker of the
    /// page runs the same painters): `count` pixels, its frames one after another. False if it
    /// has nothing left to paint or the count does not fit.
    bool adopt(ImageId id, const std::uint32_t* pixels, std::size_t count);
    /// The asset number of the picture with this name, or noImage.
    ImageId idOf(std::string_view name) const;
    /// The number of pictures; asset numbers run from 0 to below it.
    int count() const { return static_cast<int>(pictures_.size()); }

  private:
    static void paint(Picture& p);

    /// Painting on lookup changes the pixels, never what a picture is.
    mutable std::vector<Picture> pictures_;
    std::size_t unpainted_ = 0;  ///< pictures before this one have no painter left
};

}  // namespace tandrel
