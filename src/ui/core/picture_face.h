#pragma once
// The look the kit's pictures share: a few colours and the rounded face most base pictures
// are. Each folder of the kit draws its controls' pictures with it in its own picture file.

#include "tandrel/runtime/picture.h"
#include "tandrel/runtime/types.h"

namespace tandrel {

class Raster;

namespace kit_colors {
inline constexpr Color ink = 4210752;          // dark grey
inline constexpr Color paper = 15790320;       // near white
inline constexpr Color paperShade = 13158600;  // light grey
inline constexpr Color leaf = 5287936;         // green
}  // namespace kit_colors

// A rounded face `inset` pixels inside the raster with a one-pixel rim, lighter at the top.
void drawFace(Raster& r, double inset, double radius, Color top, Color bottom, Color rim);

// A base picture that is one such face: origin 0, 0, one frame.
Picture basePicture(const char* name, int w, int h, double radius, Color top, Color bottom,
                    Color rim);

}  // namespace tandrel
