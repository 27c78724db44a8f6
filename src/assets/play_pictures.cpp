// The play world's pictures: the toy, the vine's leaf and the two background layers.
// The backgrounds repeat every 800 pixels sideways, so every wave in them runs a whole number
// of times across that width.

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "assets/assets.h"
#include "tandrel/runtime/raster.h"

namespace tandrel {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kLayerWidth = 800;
constexpr int kLayerHeight = 480;

Rgba rgb(int r, int g, int b, double a = 1) {
    return {r / 255.0, g / 255.0, b / 255.0, a};
}

// How much of a pixel lies inside an edge at signed distance d (positive inside).
double coverage(double d) {
    return std::clamp(d + 0.5, 0.0, 1.0);
}

// A wave that repeats exactly across the layer width.
double wave(double x, int cycles, double phase) {
    return std::sin(2 * kPi * cycles * x / kLayerWidth + phase);
}

// Paints everything below a ridge line, fading the ridge over one pixel.
Paint belowRidge(double (*ridge)(double), Rgba top, Rgba bottom, double depth) {
    return [=](double x, double y) {
        const double r = ridge(x);
        Rgba c = top.mix(bottom, std::clamp((y - r) / depth, 0.0, 1.0));
        c.a *= coverage(y - r);
        return c;
    };
}

double farRidge(double x) {
    return 262 + 26 * wave(x, 2, 1.0) + 14 * wave(x, 5, 2.1) + 5 * wave(x, 13, 0.4);
}
double nearRidge(double x) {
    return 318 + 18 * wave(x, 3, 0.5) + 9 * wave(x, 7, 1.3) + 4 * wave(x, 17, 2.6);
}
// Rounded crowns of the jungle trees.
double treeline(double x) {
    return 378 - 17 * std::sqrt(std::fabs(wave(x, 11, 0.3))) -
           8 * std::sqrt(std::fabs(wave(x, 26, 1.7))) + 4 * wave(x, 4, 0.9);
}
double bank(double x) {
    return 414 + 3 * wave(x, 9, 0.2) + 2 * wave(x, 23, 1.1);
}
// Lower edge of the leaf canopy the vines hang from.
double canopyEdge(double x) {
    return 24 + 7 * std::fabs(wave(x, 20, 0.0)) + 4 * wave(x, 7, 1.4) + 2 * wave(x, 43, 0.6);
}

void drawJungle(Raster& r) {
    // Sky, from deep blue at the top to a warm haze at the horizon, and the sun's glow.
    r.shade(0, 0, kLayerWidth, kLayerHeight,
            linearGradient(0, 0, rgb(52, 128, 186), 0, 300, rgb(250, 226, 170)));
    r.shade(380, 0, kLayerWidth, 380, [](double x, double y) {
        const double d = std::hypot(x - 610, y - 170) / 200;
        Rgba c = rgb(255, 244, 200);
        c.a = 0.75 * std::pow(std::max(0.0, 1 - d), 2);
        return c;
    });
    r.shade(0, 150, kLayerWidth, kLayerHeight,
            belowRidge(farRidge, rgb(138, 166, 186), rgb(170, 190, 196), 120));
    r.shade(0, 260, kLayerWidth, kLayerHeight,
            belowRidge(nearRidge, rgb(86, 134, 118), rgb(120, 160, 140), 90));
    r.shade(0, 330, kLayerWidth, kLayerHeight,
            belowRidge(treeline, rgb(46, 104, 60), rgb(22, 62, 40), 50));
    r.shade(0, 400, kLayerWidth, kLayerHeight,
            belowRidge(bank, rgb(44, 70, 42), rgb(24, 40, 28), 30));
    // The canopy: dark leaves with a lit lower rim, and a few leaf clusters hanging from it.
    r.shade(0, 0, kLayerWidth, 45, [](double x, double y) {
        const double e = canopyEdge(x);
        Rgba c = rgb(20, 66, 34).mix(rgb(70, 138, 56), std::clamp((y - e + 9) / 9, 0.0, 1.0));
        c.a = coverage(e - y);
        return c;
    });
    for (int i = 0; i < 16; ++i) {
        const double cx = 25 + i * 50 + 12 * std::sin(i * 2.3);
        const double cy = canopyEdge(cx) + 2;
        r.fillEllipse(cx, cy, 9 + 3 * std::sin(i * 1.7), 6,
                      radialGradient(cx, cy - 2, 9, rgb(84, 150, 60), rgb(34, 92, 40)));
    }
}

// A soft cloud of overlapping puffs; (cx, cy) is its middle, bottom flat-ish.
void drawCloud(Raster& r, double cx, double cy, double scale) {
    struct Puff {
        double dx, dy, radius;
    };
    const Puff puffs[] = {{-46, 6, 22}, {-18, -8, 30}, {16, -12, 34}, {48, 2, 24}, {0, 10, 26}};
    const int left = static_cast<int>(cx - 90 * scale), right = static_cast<int>(cx + 90 * scale);
    const int top = static_cast<int>(cy - 52 * scale), bottom = static_cast<int>(cy + 40 * scale);
    r.shade(left, top, right, bottom, [&](double x, double y) {
        double a = 0;
        for (const Puff& p : puffs) {
            const double d =
                std::hypot(x - (cx + p.dx * scale), y - (cy + p.dy * scale)) / (p.radius * scale);
            a = std::max(a, std::clamp((1 - d) * 4, 0.0, 1.0));
        }
        // Flattened underside, slightly shaded.
        a *= std::clamp((cy + 22 * scale - y) / 6, 0.0, 1.0);
        Rgba c = rgb(255, 255, 255)
                     .mix(rgb(214, 226, 238), std::clamp((y - cy) / (30 * scale), 0.0, 1.0));
        c.a = 0.85 * a;
        return c;
    });
}

// The slow layer drawn over the jungle: clouds in the sky and the river.
void drawRiverAndClouds(Raster& r) {
    drawCloud(r, 130, 100, 0.8);
    drawCloud(r, 420, 72, 1.0);
    drawCloud(r, 690, 128, 0.65);
    r.shade(0, 420, kLayerWidth, kLayerHeight, [](double x, double y) {
        const double surface = 429 + 1.5 * wave(x, 12, 0.0) + wave(x, 31, 1.2);
        const double depth = std::clamp((y - surface) / 50, 0.0, 1.0);
        Rgba c = rgb(84, 170, 184).mix(rgb(18, 70, 112), depth);
        // Light streaks on the water, thinner and fainter with depth.
        const double streak =
            std::pow(std::max(0.0, wave(x, 9, y * 0.9) * wave(x, 23, y * 0.37)), 6);
        c = c.mix(rgb(220, 246, 246), 0.6 * streak * (1 - depth));
        // A bright rim along the surface.
        c = c.mix(rgb(230, 250, 250), std::clamp(1 - std::fabs(y - surface - 1) / 1.5, 0.0, 1.0));
        c.a = coverage(y - surface);
        return c;
    });
}

// A pointed leaf from its stem (sx, sy) to its tip (tx, ty).
void drawLeaf(Raster& r, double sx, double sy, double tx, double ty) {
    const double dx = tx - sx, dy = ty - sy, len = std::hypot(dx, dy);
    const double nx = -dy / len, ny = dx / len;
    std::vector<std::pair<double, double>> outline;
    constexpr int kSteps = 14;
    for (int side = 1; side >= -1; side -= 2)
        for (int i = 0; i <= kSteps; ++i) {
            const double t =
                side > 0 ? static_cast<double>(i) / kSteps : 1 - static_cast<double>(i) / kSteps;
            const double w = 5.2 * std::pow(std::sin(kPi * t), 0.8) * (side > 0 ? 1 : 0.85);
            outline.emplace_back(sx + dx * t + nx * w * side, sy + dy * t + ny * w * side);
        }
    r.fillPolygon(outline, linearGradient(sx, sy, rgb(46, 128, 44), tx, ty, rgb(132, 204, 74)));
    r.strokeLine(sx, sy, sx + dx * 0.85, sy + dy * 0.85, 1.1, solid(rgb(30, 92, 34, 0.8)));
    r.strokeLine(sx - dx * 0.08, sy - dy * 0.08, sx + dx * 0.1, sy + dy * 0.1, 1.6,
                 solid(rgb(92, 70, 30)));
}

void drawToy(Raster& r, int frame) {
    const Rgba fur = rgb(168, 104, 56), furDark = rgb(104, 60, 32), skin = rgb(244, 206, 164);
    const bool flying = frame == 1;
    // Arms behind the body: holding on above the head while riding, spread wide in flight.
    const double armWidth = 5;
    if (flying) {
        r.strokeLine(11, 27, 3, 13, armWidth, solid(furDark));
        r.strokeLine(33, 27, 41, 13, armWidth, solid(furDark));
    } else {
        r.strokeLine(10, 27, 18, 6, armWidth, solid(furDark));
        r.strokeLine(34, 27, 26, 6, armWidth, solid(furDark));
    }
    // Ears, then the round body.
    for (double ex : {8.0, 36.0}) {
        r.fillEllipse(ex, 18, 6, 6, solid(furDark));
        r.fillEllipse(ex, 18, 3.4, 3.4, solid(skin));
    }
    r.fillEllipse(22, 24, 15, 15, radialGradient(18, 18, 19, fur, furDark));
    r.fillEllipse(22, 27, 10.5, 8.5, radialGradient(22, 24, 11, rgb(252, 224, 190), skin));
    // Eyes, wider in flight.
    const double eyeR = flying ? 3.8 : 3.2;
    for (double ex : {18.0, 26.0}) {
        r.fillEllipse(ex, 22.5, eyeR, eyeR + 0.6, solid(rgb(255, 255, 255)));
        r.fillEllipse(ex + 0.5, 23, flying ? 2.2 : 1.9, flying ? 2.4 : 2.1, solid(rgb(30, 22, 18)));
        r.fillEllipse(ex + 1.2, 22, 0.8, 0.8, solid(rgb(255, 255, 255)));
    }
    if (flying) {
        r.fillEllipse(22, 30, 2.6, 3, solid(rgb(120, 40, 36)));
    } else {
        r.strokeLine(18.5, 29, 20.5, 31, 1.4, solid(rgb(120, 60, 40)));
        r.strokeLine(20.5, 31, 23.5, 31, 1.4, solid(rgb(120, 60, 40)));
        r.strokeLine(23.5, 31, 25.5, 29, 1.4, solid(rgb(120, 60, 40)));
    }
    // Hands.
    if (flying) {
        r.fillEllipse(3, 13, 3.2, 3.2, solid(skin));
        r.fillEllipse(41, 13, 3.2, 3.2, solid(skin));
    } else {
        r.fillEllipse(19, 6, 3.2, 3.2, solid(skin));
        r.fillEllipse(25, 6, 3.2, 3.2, solid(skin));
    }
}

}  // namespace

void addPlayPictures(PictureBank& bank) {
    // Toy: centred on its reference point, which is the chain point it rides.
    bank.add(makePicture("toy", 44, 44, 2, 22, 22, drawToy));
    // Leaf: frame 0 hangs left of its chain point; frame 1 is drawn 11 pixels right of its
    // point and hangs to the right, its stem back on the point.
    bank.add(makePicture("leaf", 36, 20, 2, 18, 6, [](Raster& r, int frame) {
        if (frame == 0)
            drawLeaf(r, 18, 6, 2, 15);
        else
            drawLeaf(r, 7, 6, 24, 15);
    }));
    bank.add(makePicture("background_jungle", kLayerWidth, kLayerHeight, 1, 0, 0,
                         [](Raster& r, int) { drawJungle(r); }));
    bank.add(makePicture("background_river", kLayerWidth, kLayerHeight, 1, 0, 0,
                         [](Raster& r, int) { drawRiverAndClouds(r); }));
}

}  // namespace tandrel
