#pragma once
// Where the room sits in a window of another shape: scaled to fit, centred, with bars on the
// two sides that are left over.

namespace tandrel {

struct Letterbox {
    double scale = 1;  // window units per room pixel
    double left = 0, top = 0;

    static Letterbox fit(int roomWidth, int roomHeight, double windowWidth, double windowHeight);
    double roomX(double windowX) const { return (windowX - left) / scale; }
    double roomY(double windowY) const { return (windowY - top) / scale; }
};

}  // namespace tandrel
