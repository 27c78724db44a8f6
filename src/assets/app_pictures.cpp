// The shell's pictures: the splash logo, the menu panel and its picture, the four icon buttons
// (the sound icon has an "off" frame), and the pause button.

#include <cmath>
#include <utility>
#include <vector>

#include "assets/assets.h"
#include "tandrel/runtime/raster.h"

namespace tandrel {

namespace {

constexpr double kPi = 3.14159265358979323846;
using Points = std::vector<std::pair<double, double>>;

// Colour channels come in as 0 to 255 and are scaled to 0 to 1; the opacity is already 0 to 1 and
// passes unchanged.
Rgba rgb(int r, int g, int b, double a = 1) {
    return {r / 255.0, g / 255.0, b / 255.0, a};
}

Paint vertical(double top, Rgba from, double bottom, Rgba to) {
    return linearGradient(0, top, from, 0, bottom, to);
}

// A round glossy badge: the common face of the icon buttons.
void badge(Raster& r, Rgba light, Rgba dark) {
    // The face stops 2 pixels short of the edge to leave room for the shadow: at 48 pixels the
    // radius is 22, and the shadow, 2 lower, ends exactly at 24 + 2 + 22 = 48.
    const double c = r.width() / 2.0, rad = c - 2;
    r.fillEllipse(c + 1, c + 2, rad, rad, solid(rgb(0, 0, 0, 0.35)));
    r.fillEllipse(c, c, rad, rad, vertical(0, light, r.height(), dark));
    r.strokeEllipse(c, c, rad - 1, rad - 1, 2, solid(rgb(255, 255, 255, 0.85)));
    // A faint white ellipse over the upper half, from about 8 to 22 of 48 pixels, gives the gloss.
    r.fillEllipse(c, c * 0.62, rad * 0.62, rad * 0.32, solid(rgb(255, 255, 255, 0.22)));
}

void drawLeaderboard(Raster& r) {
    badge(r, rgb(255, 214, 90), rgb(214, 126, 20));
    // The drawing is laid out on a grid of 48 units, and s turns units into pixels, so the icon
    // can be made in another size. The other icons do the same.
    const double s = r.width() / 48.0;
    // A podium of three steps with a star above the winner's.
    const Paint white = solid(rgb(255, 255, 255));
    // The three steps share a base at 37 units (27 + 10, 22 + 15, 30 + 7), and the middle one is
    // the tallest.
    r.fillRect(11 * s, 27 * s, 8 * s, 10 * s, white);
    r.fillRect(20 * s, 22 * s, 8 * s, 15 * s, white);
    r.fillRect(29 * s, 30 * s, 8 * s, 7 * s, white);
    Points star;
    for (int i = 0; i < 10; ++i) {
        // Even corners lie at radius 6 and odd ones at 2.6, starting straight up. The lowest reach
        // about 18.9 units, clear of the middle step at 22.
        const double a = -kPi / 2 + i * kPi / 5, rad = (i % 2 ? 2.6 : 6) * s;
        star.emplace_back(24 * s + rad * std::cos(a), 14 * s + rad * std::sin(a));
    }
    r.fillPolygon(star, white);
}

void drawFacebook(Raster& r) {
    badge(r, rgb(96, 140, 226), rgb(40, 78, 160));
    const double s = r.width() / 48.0;
    const Paint white = solid(rgb(255, 255, 255));
    // A lower-case "f": stem, arch and bar.
    r.fillRoundRect(21 * s, 15 * s, 6 * s, 24 * s, 1.5 * s, white);
    // The ring's left side, at 30 - 5 = 25 units, falls on the stem (21 to 27), so arch and stem
    // join. The paint hides the rest by returning an opacity of 0.
    r.strokeEllipse(30 * s, 19 * s, 5 * s, 5 * s, 5 * s, [s, &white](double x, double y) {
        Rgba c = white(x, y);
        if (y > 19 * s || x > 33 * s) c.a = 0;  // the upper-left quarter only
        return c;
    });
    r.fillRoundRect(17 * s, 22 * s, 15 * s, 5 * s, 1.5 * s, white);
}

void drawTwitter(Raster& r) {
    badge(r, rgb(120, 200, 250), rgb(38, 140, 220));
    const double s = r.width() / 48.0;
    const Paint white = solid(rgb(255, 255, 255));
    // A little bird: round body, head, beak, wing and tail.
    r.fillEllipse(23 * s, 27 * s, 10 * s, 7.5 * s, white);
    r.fillEllipse(30 * s, 19 * s, 5 * s, 5 * s, white);
    r.fillPolygon({{34 * s, 17 * s}, {39.5 * s, 16 * s}, {35 * s, 21 * s}}, white);
    r.fillPolygon({{14 * s, 25 * s}, {8 * s, 18 * s}, {12 * s, 29 * s}}, white);
    // The eye has the badge's darker blue, so it looks like a hole in the white head.
    r.fillEllipse(30.5 * s, 18 * s, 1.2 * s, 1.2 * s, solid(rgb(38, 140, 220)));
    // The same blue at 0.35 lets the white body show through, which sets the wing off as a shade.
    r.fillPolygon({{17 * s, 25 * s}, {25 * s, 22 * s}, {22 * s, 29 * s}},
                  solid(rgb(38, 140, 220, 0.35)));
}

void drawSound(Raster& r, bool off) {
    badge(r, off ? rgb(200, 200, 200) : rgb(140, 222, 120),
          off ? rgb(120, 120, 120) : rgb(46, 150, 60));
    const double s = r.width() / 48.0;
    const Paint white = solid(rgb(255, 255, 255));
    r.fillPolygon({{12 * s, 20 * s},
                   {18 * s, 20 * s},
                   {25 * s, 13 * s},
                   {25 * s, 35 * s},
                   {18 * s, 28 * s},
                   {12 * s, 28 * s}},
                  white);
    if (off) {
        const Paint red = solid(rgb(210, 40, 40));
        // The cross takes the place of the sound waves, which is why this branch returns before
        // they are drawn.
        r.strokeLine(29 * s, 18 * s, 37 * s, 30 * s, 3.5 * s, red);
        r.strokeLine(37 * s, 18 * s, 29 * s, 30 * s, 3.5 * s, red);
        return;
    }
    for (double rad : {6.0, 11.0}) {
        r.strokeEllipse(25 * s, 24 * s, rad * s, rad * s, 2.5 * s, [&, s](double x, double y) {
            Rgba c = white(x, y);
            // The angle is measured from the rings' own centre, with 0 pointing right; keeping up
            // to 0.9 radians leaves about 52 degrees above and below. If the centre moves, it must
            // move here too.
            const double a = std::atan2(y - 24 * s, x - 25 * s);
            if (std::fabs(a) > 0.9) c.a = 0;  // only the arc to the right
            return c;
        });
    }
}

void drawPauseButton(Raster& r) {
    // Only the width is used, for the height as well, so the picture has to be square.
    const double w = r.width();
    r.fillRoundRect(1, 1, w - 2, w - 2, 5,
                    vertical(0, rgb(255, 255, 255, 0.9), w, rgb(200, 220, 235, 0.9)));
    // The bars cover 30 to 44 and 56 to 70 percent of the width, evenly about the middle: 6 to 8.8
    // and 11.2 to 14 at 20 pixels.
    r.fillRoundRect(w * 0.3, w * 0.25, w * 0.14, w * 0.5, 1, solid(rgb(40, 70, 110)));
    r.fillRoundRect(w * 0.56, w * 0.25, w * 0.14, w * 0.5, 1, solid(rgb(40, 70, 110)));
}

// The menu's background: a board of carved wood bound with vines.
void drawMenuPanel(Raster& r) {
    const double w = r.width(), h = r.height();
    // Drawn first and shifted right and down. The board above it ends 6 pixels short of the
    // picture's edges, so the shadow shows along those two sides.
    r.fillRoundRect(6, 8, w - 8, h - 8, 28, solid(rgb(0, 0, 0, 0.35)));
    r.fillRoundRect(0, 0, w - 6, h - 6, 28, vertical(0, rgb(170, 110, 56), h, rgb(112, 64, 28)));
    // Wood grain.
    for (int i = 0; i < 9; ++i) {
        // Nine lines at equal steps: with a height of 300 they start at 22 and go down by about
        // 28.9 to 253.
        const double y = 22 + i * (h - 40) / 9.0;
        r.strokeLine(24, y, w - 30, y + 3 * std::sin(i * 1.7), 1.5, solid(rgb(90, 50, 20, 0.25)));
    }
    // Laid over the grain, and translucent, so the wood still shows through the darker middle.
    r.fillRoundRect(14, 14, w - 34, h - 34, 18,
                    vertical(0, rgb(30, 60, 40, 0.55), h, rgb(10, 30, 20, 0.7)));
    // A vine along the top edge with a few leaves.
    const Paint vine = solid(rgb(60, 140, 40));
    // Each piece ends where the next begins, since both use the same sine, so the vine has no
    // gaps; its centre line stays between 3 and 9.
    for (double x = 20; x < w - 30; x += 4)
        r.strokeLine(x, 6 + 3 * std::sin(x / 23), x + 4, 6 + 3 * std::sin((x + 4) / 23), 4, vine);
    for (double x = 40; x < w - 40; x += 70) {
        // The leaves follow the vine's own wave, with the same division by 23, and so hang at an
        // even distance below it.
        const double y = 8 + 3 * std::sin(x / 23);
        r.fillEllipse(x, y + 7, 9, 5, solid(rgb(90, 190, 60)));
        r.strokeLine(x - 8, y + 7, x + 8, y + 7, 1, solid(rgb(40, 110, 30)));
    }
}

// The panel picture: the toy hanging from a vine over the water.
void drawPanelPicture(Raster& r) {
    const double w = r.width(), h = r.height();
    r.fillRoundRect(0, 0, w, h, 14, vertical(0, rgb(120, 200, 255), h, rgb(40, 120, 200)));
    r.fillRect(0, h * 0.78, w, h * 0.22,
               vertical(h * 0.78, rgb(40, 140, 200), h, rgb(20, 80, 150)));
    // Ellipses 18 wide every 16 pixels overlap by 2, which makes an unbroken line of foam along
    // the water's edge.
    for (double x = 0; x < w; x += 16)
        r.fillEllipse(x + 8, h * 0.78, 9, 3, solid(rgb(200, 240, 255, 0.8)));
    // The vine: a bent chain of segments.
    double px = w * 0.35, py = 0;
    for (int k = 1; k <= 8; ++k) {
        const double f = k / 8.0;
        // The way down grows evenly while the way across grows with the square, so the vine bends
        // more towards its end, at 0.6 of the width and 0.62 of the height: (84, 68.2) in a
        // picture of 140 by 110.
        const double nx = w * 0.35 + w * 0.25 * f * f, ny = h * 0.62 * f;
        r.strokeLine(px, py, nx, ny, 3, solid(rgb(255, 160, 64)));
        // Odd pieces carry their leaf on the left and even ones on the right.
        r.fillEllipse(nx + (k % 2 ? -5 : 5), ny, 5, 3, solid(rgb(80, 180, 50)));
        // After the loop this is the vine's free end, and the face below is placed from it.
        px = nx, py = ny;
    }
    // The toy: a round monkey face.
    r.fillEllipse(px - 9, py + 8, 6, 6, solid(rgb(150, 90, 40)));
    r.fillEllipse(px + 9, py + 8, 6, 6, solid(rgb(150, 90, 40)));
    // Comes after the ears to cover their inner parts; the muzzle and the eyes then go on top.
    r.fillEllipse(px, py + 14, 12, 12, solid(rgb(150, 90, 40)));
    r.fillEllipse(px, py + 17, 8, 6, solid(rgb(240, 200, 150)));
    r.fillEllipse(px - 4, py + 11, 2, 2.4, solid(rgb(20, 20, 20)));
    r.fillEllipse(px + 4, py + 11, 2, 2.4, solid(rgb(20, 20, 20)));
}

// The splash: a leafy emblem with a swinging vine.
void drawSplashLogo(Raster& r) {
    const double w = r.width(), c = w / 2;
    r.fillEllipse(c + 3, c + 5, c - 8, c - 8, solid(rgb(0, 0, 0, 0.3)));
    // The light centre sits above the middle, at 0.8 of the radius, so the emblem looks lit from
    // above.
    r.fillEllipse(c, c, c - 8, c - 8,
                  radialGradient(c, c * 0.8, c, rgb(140, 220, 110), rgb(30, 110, 40)));
    r.strokeEllipse(c, c, c - 10, c - 10, 5, solid(rgb(255, 200, 90)));
    for (int i = 0; i < 12; ++i) {
        const double a = i * kPi / 6;
        // Twelve leaves, 30 degrees apart, sit on the ring and cover it in places. At 220 pixels
        // they reach 100 + 9 = 109 from the centre, just inside the half-width of 110.
        const double lx = c + (c - 10) * std::cos(a), ly = c + (c - 10) * std::sin(a);
        r.fillEllipse(lx, ly, 9, 9, solid(rgb(70, 170, 60)));
    }
    double px = c, py = c * 0.35;
    r.fillEllipse(px, py, 6, 6, solid(rgb(255, 160, 64)));
    for (int k = 1; k <= 10; ++k) {
        const double f = k / 10.0;
        // The same bend as the panel's vine, ending at 1.45 and 1.3 times the half-width: (159.5,
        // 143) at 220 pixels.
        const double nx = c + c * 0.45 * f * f, ny = c * 0.35 + c * 0.95 * f;
        r.strokeLine(px, py, nx, ny, 5, solid(rgb(255, 160, 64)));
        px = nx, py = ny;
    }
    r.fillEllipse(px, py + 10, 14, 14, solid(rgb(150, 90, 40)));
    r.fillEllipse(px, py + 13, 9, 7, solid(rgb(240, 200, 150)));
}

}  // namespace

// The names are what rooms look pictures up by, as the splash room does with "splash_logo", so a
// name changed here must change there too.
void addAppPictures(PictureBank& bank) {
    bank.add(
        makePicture("splash_logo", 220, 220, 1, 0, 0, [](Raster& r, int) { drawSplashLogo(r); }));
    bank.add(
        makePicture("menu_panel", 500, 300, 1, 0, 0, [](Raster& r, int) { drawMenuPanel(r); }));
    bank.add(makePicture("panel_picture", 140, 110, 1, 0, 0,
                         [](Raster& r, int) { drawPanelPicture(r); }));
    bank.add(makePicture("icon_leaderboard", 48, 48, 1, 0, 0,
                         [](Raster& r, int) { drawLeaderboard(r); }));
    bank.add(
        makePicture("icon_facebook", 48, 48, 1, 0, 0, [](Raster& r, int) { drawFacebook(r); }));
    bank.add(makePicture("icon_twitter", 48, 48, 1, 0, 0, [](Raster& r, int) { drawTwitter(r); }));
    // Frame 0 is the sound on and frame 1 the sound off.
    bank.add(makePicture("icon_sound", 48, 48, 2, 0, 0,
                         [](Raster& r, int frame) { drawSound(r, frame == 1); }));
    bank.add(
        makePicture("pause_button", 20, 20, 1, 0, 0, [](Raster& r, int) { drawPauseButton(r); }));
}

}  // namespace tandrel
