// What the window shows, read back from the X server's screen: the room letterboxed in the
// window's real size whatever a full-screen request did, and the game's background layers
// without a seam where their tiles meet.

#include <sstream>

#include "front/desktop/window_fixture.h"

namespace tandrel {
namespace {

using namespace window_testing;

bool near(ScreenRgb c, int r, int g, int b) {
    return std::abs(c.r - r) <= 8 && std::abs(c.g - g) <= 8 && std::abs(c.b - b) <= 8;
}

// With no window manager to act on it, F11 changes nothing on the screen: the view stays the
// room letterboxed in the window as it really is, however often it is pressed, and presses
// still land on the room point under them.
TEST_F(WindowTest, TheViewFollowsTheWindowsRealSizeWhateverF11Did) {
    const fs::path report = dir_ / "report.json";
    proc::Child game;
    const std::string window = openGame(game, report, {"--room", "test"});
    ASSERT_FALSE(window.empty()) << "no window appeared";
    resize(window, 1000, 400);
    const std::pair<int, int> corner = origin(window);
    const int wx = corner.first, wy = corner.second;  // lambdas cannot take bindings in clang
    const Letterbox lb = Letterbox::fit(800, 480, 1000, 400);
    for (int presses = 0; presses <= 3; ++presses) {
        if (presses > 0) {
            xdotool({"key", "--window", window, "F11"});
            std::this_thread::sleep_for(700ms);
        }
        ASSERT_NE(xdotool({"getwindowgeometry", window}).find("Geometry: 1000x400"),
                  std::string::npos)
            << "the window itself changed size";
        const ScreenImage screen = x_.screen();
        ASSERT_GT(screen.width(), 0) << "Xvfb's screen file cannot be read";
        auto at = [&](double windowX, double windowY) {
            return screen.at(wx + static_cast<int>(windowX), wy + static_cast<int>(windowY));
        };
        auto room = [&](double rx, double ry) {
            return at(lb.left + rx * lb.scale, lb.top + ry * lb.scale);
        };
        std::ostringstream seen;
        for (const auto& [x, y] : {std::pair{10, 10}, {10, 390}, {990, 10}, {990, 390}}) {
            const ScreenRgb c = at(x, y);
            if (!near(c, 0, 0, 0)) seen << " bar at (" << x << ", " << y << ") is not black;";
        }
        // Plain background of the test room (its dark blue), near three cells' corners.
        for (const auto& [x, y] : {std::pair{190, 150}, {590, 300}, {790, 470}, {10, 470}}) {
            const ScreenRgb c = room(x, y);
            if (!near(c, 32, 26, 48))
                seen << " room point (" << x << ", " << y << ") is " << c.r << "," << c.g << ","
                     << c.b << ";";
        }
        EXPECT_EQ(seen.str(), "") << "after " << presses << " presses of F11";
    }
    clickRoomPoint(window, 1000, 400, 600, 120);
    const std::string json = closeGame(game, report);
    EXPECT_NEAR(field(json, "test_pointer_marker", "firstPressX"), 600, 1.5) << json;
    EXPECT_NEAR(field(json, "test_pointer_marker", "firstPressY"), 120, 1.5) << json;
}

// Within a pixel budget the room is drawn with fewer pixels (a quarter here) and scaled up to
// the whole letterbox: the bars stay black, the room's far corners show the room, and presses
// still land on the room point under them.
TEST_F(WindowTest, APixelBudgetIsScaledUpToTheWholeView) {
    const fs::path report = dir_ / "report.json";
    proc::Child game;
    const std::string window = openGame(game, report, {"--room", "test", "--pixels", "96000"});
    ASSERT_FALSE(window.empty()) << "no window appeared";
    resize(window, 1000, 400);
    const std::pair<int, int> corner = origin(window);
    const Letterbox lb = Letterbox::fit(800, 480, 1000, 400);
    const ScreenImage screen = x_.screen();
    ASSERT_GT(screen.width(), 0) << "Xvfb's screen file cannot be read";
    std::ostringstream seen;
    for (const auto& [x, y] : {std::pair{10, 10}, {10, 390}, {990, 10}, {990, 390}}) {
        const ScreenRgb c = screen.at(corner.first + x, corner.second + y);
        if (!near(c, 0, 0, 0)) seen << " bar at (" << x << ", " << y << ") is not black;";
    }
    for (const auto& [x, y] : {std::pair{190, 150}, {590, 300}, {790, 470}, {10, 470}}) {
        const ScreenRgb c = screen.at(corner.first + static_cast<int>(lb.left + x * lb.scale),
                                      corner.second + static_cast<int>(lb.top + y * lb.scale));
        if (!near(c, 32, 26, 48))
            seen << " room point (" << x << ", " << y << ") is " << c.r << "," << c.g << "," << c.b
                 << ";";
    }
    EXPECT_EQ(seen.str(), "");
    clickRoomPoint(window, 1000, 400, 600, 120);
    const std::string json = closeGame(game, report);
    EXPECT_NEAR(field(json, "test_pointer_marker", "firstPressX"), 600, 1.5) << json;
    EXPECT_NEAR(field(json, "test_pointer_marker", "firstPressY"), 120, 1.5) << json;
}

// The game in play in a 1000 x 400 window (5/6 of a device pixel per room pixel): the layers
// scroll after every catch, and no column of the sky is darker than the two beside it in most
// rows, as a seam between two tiles would be. Vines and the toy are told from the sky by their
// colour and left out.
TEST_F(WindowTest, TheSkyHasNoSeamWhileTheLayersScroll) {
    const fs::path report = dir_ / "seam.json";
    proc::Child game;
    const std::string window = openGame(game, report, {"--autoplay", "--seed", "3"});
    ASSERT_FALSE(window.empty()) << "no window appeared";
    resize(window, 1000, 400);
    const std::pair<int, int> corner = origin(window);
    const int wx = corner.first, wy = corner.second;  // lambdas cannot take bindings in clang
    const Letterbox lb = Letterbox::fit(800, 480, 1000, 400);
    const int left = static_cast<int>(lb.left) + 2,
              right = static_cast<int>(lb.left + 800 * lb.scale) - 2;
    const int top = static_cast<int>(50 * lb.scale), bottom = static_cast<int>(140 * lb.scale);
    std::ostringstream seams;
    for (int shot = 0; shot < 24; ++shot) {
        std::this_thread::sleep_for(500ms);
        const ScreenImage screen = x_.screen();
        ASSERT_GT(screen.width(), 0) << "Xvfb's screen file cannot be read";
        auto px = [&](int x, int y) { return screen.at(wx + x, wy + y); };
        auto sky = [](ScreenRgb c) { return c.b > c.r + 10; };
        auto light = [](ScreenRgb c) { return c.r + c.g + c.b; };
        for (int x = left; x < right; ++x) {
            int rows = 0, dips = 0;
            for (int y = top; y < bottom; ++y) {
                const ScreenRgb l = px(x - 1, y), c = px(x, y), r = px(x + 1, y);
                if (!sky(l) || !sky(c) || !sky(r)) continue;
                ++rows;
                dips += light(c) < std::min(light(l), light(r)) - 3;
            }
            if (rows * 3 > bottom - top && dips * 2 > rows)
                seams << " shot " << shot << ", window column " << x << ";";
        }
    }
    const std::string json = closeGame(game, report);
    EXPECT_NE(json.find("\"room\": \"game\""), std::string::npos) << json.substr(0, 400);
    EXPECT_GT(field(json, "game", "curScore"), 0) << "no catch scrolled the layers";
    EXPECT_EQ(seams.str(), "");
}

}  // namespace
}  // namespace tandrel
