#pragma once
/// @file
/// Small value types shared by the whole runtime.

#include <cstdint>

namespace tandrel {

/// 24-bit colour with red in the low byte, green in the middle and blue in the high byte.
using Color = std::uint32_t;

/// Named colours.
namespace colors {
///@{
/// A colour by name, in the Color layout (0xBBGGRR).
inline constexpr Color black = 0;
inline constexpr Color white = 16777215;
inline constexpr Color red = 255;
inline constexpr Color yellow = 65535;
inline constexpr Color blue = 16711680;
inline constexpr Color navy = 8388608;
inline constexpr Color grey = 8421504;
inline constexpr Color darkGrey = 4210752;
inline constexpr Color orange = 4235519;
inline constexpr Color silver = 12632256;
inline constexpr Color olive = 32896;
inline constexpr Color darkGreen = 32768;
inline constexpr Color magenta = 16711935;
///@}
}  // namespace colors

/// The red channel of a colour, 0 to 255.
inline constexpr int colorRed(Color c) {
    return static_cast<int>(c & 0xff);
}
/// The green channel of a colour, 0 to 255.
inline constexpr int colorGreen(Color c) {
    return static_cast<int>((c >> 8) & 0xff);
}
/// The blue channel of a colour, 0 to 255.
inline constexpr int colorBlue(Color c) {
    return static_cast<int>((c >> 16) & 0xff);
}
/// A colour from its channels, each 0 to 255 (higher bits are dropped).
inline constexpr Color makeColor(int r, int g, int b) {
    return static_cast<Color>((r & 0xff) | ((g & 0xff) << 8) | ((b & 0xff) << 16));
}
/// Mixes a toward b by f (0 gives a, 1 gives b), each channel rounded.
Color mixColor(Color a, Color b, double f);

/// Axis-aligned rectangle in room pixels; right and bottom are exclusive for point tests.
struct Box {
    double left = 0;    ///< left edge
    double top = 0;     ///< top edge, y growing downwards
    double width = 0;   ///< width; 0 or less is an empty box
    double height = 0;  ///< height; 0 or less is an empty box

    /// The right edge (exclusive).
    double right() const { return left + width; }
    /// The bottom edge (exclusive).
    double bottom() const { return top + height; }
    /// Whether the box covers no area.
    bool empty() const { return width <= 0 || height <= 0; }
    /// Whether the point lies inside: left and top edges included, right and bottom not.
    bool contains(double px, double py) const {
        return px >= left && px < right() && py >= top && py < bottom();
    }
    /// Whether the two boxes share some area; an empty box overlaps nothing.
    bool overlaps(const Box& o) const {
        return !empty() && !o.empty() && left < o.right() && o.left < right() && top < o.bottom() &&
               o.top < bottom();
    }
};

/// Names one instance, or none. The serial is never reused within a world, so a handle to a
/// destroyed instance resolves to nothing even after its slot is taken again. Get one from
/// Instance::handle(); resolve it with World::get().
struct Handle {
    std::uint32_t slot = 0;    ///< where the world keeps the instance
    std::uint32_t serial = 0;  ///< 0: no instance
    /// The world that made it: in another world the handle names nothing (and a checking
    /// build stops, as only a programming error gets it there).
    std::uint32_t world = 0;

    /// Whether it names no instance.
    bool none() const { return serial == 0; }
    /// Whether it names an instance (which may since have been destroyed).
    explicit operator bool() const { return serial != 0; }
    /// The same instance: slot and serial equal (the world tag is not compared).
    friend bool operator==(Handle a, Handle b) { return a.serial == b.serial && a.slot == b.slot; }
};

/// The handle that names no instance.
inline constexpr Handle noone{};

/// Image asset number; -1 is no image.
using ImageId = int;
/// The ImageId of no image.
inline constexpr ImageId noImage = -1;

}  // namespace tandrel
