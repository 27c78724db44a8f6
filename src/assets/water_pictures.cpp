// The water decorations' pictures: a rolling wave and the splash where the toy falls in. Both
// are stretched over their control's box (150 x 34 and 150 x 38), so they are drawn at that
// size. Their colours are the river's (play_pictures.cpp): a lit teal at the surface going to
// deep blue, with white foam.

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "assets/assets.h"
#include "tandrel/runtime/raster.h"

namespace tandrel {

namespace {

constexpr int kWaveW = 150, kWaveH = 34;
constexpr int kSplashW = 150, kSplashH = 38;

Rgba rgb(int r, int g, int b, double a = 1) {
    return {r / 255.0, g / 255.0, b / 255.0, a};
}

double coverage(double d) {
    return std::clamp(d + 0.5, 0.0, 1.0);
}

double smoothstep(double e0, double e1, double v) {
    const double t = std::clamp((v - e0) / (e1 - e0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// A bell that may be steeper on its left (leading) side than on its right.
double bell(double u, double centre, double leftWidth, double rightWidth) {
    const double d = (u - centre) / (u < centre ? leftWidth : rightWidth);
    return std::exp(-d * d);
}

// How high the water stands at u (0 to 1 across the picture), 0 to 1: a main crest leaning
// the way the waves drift (left), a smaller one behind it.
double swell(double u) {
    return std::max(bell(u, 0.36, 0.13, 0.24), 0.5 * bell(u, 0.78, 0.1, 0.12));
}

// The top of the water, in pixels from the picture's top.
double crestLine(double x) {
    return 31 - 26 * swell(x / kWaveW);
}

Rgba waterAt(double x, double y) {
    const double top = crestLine(x);
    const double below = y - top;
    const double crestHeight = swell(x / kWaveW);
    // Lit at the surface, river teal a little lower, deep blue at the bottom.
    Rgba c = rgb(150, 214, 214).mix(rgb(84, 170, 184), smoothstep(0, 10, below));
    c = c.mix(rgb(38, 112, 150), smoothstep(8, 30, below) * 0.8);
    // A light streak inside the crest, following its curve.
    const double streak = std::exp(-std::pow((below - 7 - 3 * crestHeight) / 1.6, 2));
    c = c.mix(rgb(196, 236, 236), 0.45 * streak * crestHeight);
    // Foam along the top, thickest on the crests.
    const double foam = smoothstep(2.6 * crestHeight + 0.8, 0.4, below);
    c = c.mix(rgb(246, 252, 252), foam * (0.4 + 0.6 * crestHeight));
    // The foot fades into the river, the sides into the neighbouring waves.
    const double u = x / kWaveW;
    c.a = coverage(below) * (1 - smoothstep(kWaveH - 9, kWaveH, y) * 0.75) *
          smoothstep(0, 0.08, u) * smoothstep(0, 0.08, 1 - u);
    return c;
}

void drawWave(Raster& r) {
    r.shade(0, 0, kWaveW, kWaveH, waterAt);
    // A few flecks of foam thrown off the main crest.
    const double flecks[][3] = {{40, 0.5, 1.2}, {50, -0.5, 1.0}, {62, 1.5, 0.9}, {118, 2.5, 0.8}};
    for (const auto& f : flecks) {
        const double fx = f[0], fy = crestLine(fx) - 2.5 + f[1];
        r.fillEllipse(fx, fy, f[2], f[2], solid(rgb(246, 252, 252, 0.85)));
    }
}

// A tapering column of water from its foot (bx, by) to its tip (tx, ty), `grow` pixels wider
// all round for its darker rim.
std::vector<std::pair<double, double>> spout(double bx, double by, double tx, double ty,
                                             double footWidth, double grow) {
    const double dx = tx - bx, dy = ty - by, len = std::hypot(dx, dy);
    const double nx = -dy / len, ny = dx / len;
    std::vector<std::pair<double, double>> outline;
    constexpr int kSteps = 10;
    for (int side = 1; side >= -1; side -= 2)
        for (int i = 0; i <= kSteps; ++i) {
            const double t =
                side > 0 ? static_cast<double>(i) / kSteps : 1 - static_cast<double>(i) / kSteps;
            const double w = footWidth / 2 * (1 - 0.8 * std::pow(t, 0.9)) + grow;
            outline.emplace_back(bx + dx * t + nx * w * side, by + dy * t + ny * w * side);
        }
    return outline;
}

void drawSplash(Raster& r) {
    const double cx = kSplashW / 2.0, foot = 31;
    const Rgba rim = rgb(52, 132, 164, 0.75), spray = rgb(238, 250, 252);
    // The ring of churned water where the toy went in.
    r.fillEllipse(
        cx, foot + 1, 60, 6,
        radialGradient(cx, foot + 1, 60, rgb(236, 250, 252, 0.85), rgb(110, 190, 208, 0.35)));
    // A crown of spouts, the middle ones tallest, each throwing a drop off its tip.
    struct Jet {
        double bx, by, tx, ty, width;
    };
    std::vector<Jet> jets;
    for (int k = -3; k <= 3; ++k) {
        const double a = std::abs(k);
        jets.push_back({cx + k * 11.0, foot, cx + k * 19.0, 9 + a * 4, 13 - a * 1.6});
    }
    for (const Jet& j : jets)
        r.fillPolygon(spout(j.bx, j.by, j.tx, j.ty, j.width, 1.1), solid(rim));
    for (const Jet& j : jets)
        r.fillPolygon(spout(j.bx, j.by, j.tx, j.ty, j.width, 0),
                      linearGradient(j.bx, j.by, rgb(150, 212, 224), j.tx, j.ty, spray));
    for (const Jet& j : jets) {
        const double lean = (j.tx - cx) / 19;
        const double dx = j.tx + lean * 2.5, dy = j.ty - 4.5 + std::abs(lean) * 0.6;
        r.fillEllipse(dx, dy, 3, 3.2, solid(rim));
        r.fillEllipse(dx, dy, 2.2, 2.4, solid(spray));
    }
    // Loose drops flying wide.
    const double drops[][3] = {{14, 21, 1.8},  {136, 19, 1.8}, {27, 12, 1.5}, {124, 10, 1.5},
                               {58, 2.5, 1.3}, {93, 2, 1.3},   {44, 24, 1.2}, {107, 23, 1.2}};
    for (const auto& d : drops) {
        r.fillEllipse(d[0], d[1], d[2] + 0.8, d[2] + 0.8, solid(rim));
        r.fillEllipse(d[0], d[1], d[2], d[2], solid(spray));
    }
    // Foam over the foot of the crown.
    r.fillEllipse(cx, foot + 1.5, 38, 4, solid(rgb(250, 254, 254, 0.95)));
}

}  // namespace

void addWaterPictures(PictureBank& bank) {
    bank.add(makePicture("wave", kWaveW, kWaveH, 1, 0, 0, [](Raster& r, int) { drawWave(r); }));
    bank.add(makePicture("watersplash", kSplashW, kSplashH, 1, 0, 0,
                         [](Raster& r, int) { drawSplash(r); }));
}

}  // namespace tandrel
