// What the window shows, read back from the X server's screen, on the GPU and with Cairo: the
// room letterboxed in the window's real size whatever a full-screen request, a pixel budget or a
// storm of resizes did, the menu after a lost context, and the game's background layers without
// a seam where their tiles meet.

#include <sstream>

#include "front/desktop/menu_spots.h"

#include "front/desktop/window_fixture.h"

namespace tandrel {
namespace {

using namespace window_testing;

bool near(ScreenRgb c, int r, int g, int b) {
    return std::abs(c.r - r) <= 8 && std::abs(c.g - g) <= 8 && std::abs(c.b - b) <= 8;
}

// What is wrong with the test room shown in a w x h window whose top-left is at `corner` on the
// screen: the bars must be black and the room's plain background (its dark blue), near three
// cells' corners and the far corners, where the letterbox puts it. "" when nothing is.
std::string letterboxFaults(const ScreenImage& screen, std::pair<int, int> corner, int w, int h) {
    const int wx = corner.first, wy = corner.second;  // lambdas cannot take bindings in clang
    const Letterbox lb = Letterbox::fit(800, 480, w, h);
    auto at = [&](double windowX, double windowY) {
        return screen.at(wx + static_cast<int>(windowX), wy + static_cast<int>(windowY));
    };
    std::ostringstream seen;
    if (lb.left >= 20 || lb.top >= 20) {
        const int bx = lb.left >= 20 ? 10 : w / 2, by = lb.top >= 20 ? 10 : h / 2;
        for (const auto& [x, y] : {std::pair{bx, by}, {w - bx, h - by}}) {
            const ScreenRgb c = at(x, y);
            if (!near(c, 0, 0, 0)) seen << " bar at (" << x << ", " << y << ") is not black;";
        }
    }
    for (const auto& [x, y] : {std::pair{190, 150}, {590, 300}, {790, 470}, {10, 470}}) {
        const ScreenRgb c = at(lb.left + x * lb.scale, lb.top + y * lb.scale);
        if (!near(c, 32, 26, 48))
            seen << " room point (" << x << ", " << y << ") is " << c.r << "," << c.g << "," << c.b
                 << ";";
    }
    return seen.str();
}

// The renderers a test runs on: the GPU (the default) and Cairo asked for.
const std::vector<std::vector<std::string>> kRenderers = {{}, {"--renderer", "cairo"}};

std::vector<std::string> with(std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

std::string named(const std::vector<std::string>& renderer) {
    return renderer.empty() ? "on the GPU" : "with Cairo";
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
        EXPECT_EQ(letterboxFaults(screen, corner, 1000, 400), "")
            << "after " << presses << " presses of F11";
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
    for (const std::vector<std::string>& renderer : kRenderers) {
        const fs::path report = dir_ / "report.json";
        proc::Child game;
        const std::string window =
            openGame(game, report, with({"--room", "test", "--pixels", "96000"}, renderer));
        ASSERT_FALSE(window.empty()) << "no window appeared";
        resize(window, 1000, 400);
        const ScreenImage screen = x_.screen();
        ASSERT_GT(screen.width(), 0) << "Xvfb's screen file cannot be read";
        EXPECT_EQ(letterboxFaults(screen, origin(window), 1000, 400), "") << named(renderer);
        clickRoomPoint(window, 1000, 400, 600, 120);
        const std::string json = closeGame(game, report);
        EXPECT_NEAR(field(json, "test_pointer_marker", "firstPressX"), 600, 1.5) << json;
        EXPECT_NEAR(field(json, "test_pointer_marker", "firstPressY"), 120, 1.5) << json;
    }
}

// 200 sizes in a second, the last one wider than the room: once the window has settled, the
// room is letterboxed in it as at any other size, and presses land on the room point under them.
TEST_F(WindowTest, AResizeStormSettlesOnTheRightPicture) {
    for (const std::vector<std::string>& renderer : kRenderers) {
        const fs::path report = dir_ / "report.json";
        proc::Child game;
        const std::string window = openGame(game, report, with({"--room", "test"}, renderer));
        ASSERT_FALSE(window.empty()) << "no window appeared";
        std::this_thread::sleep_for(1000ms);
        // One xdotool for the whole storm, a size every 4 ms or so: a process for each size
        // would take longer than the storm.
        std::vector<std::string> storm;
        for (int i = 0; i < 200; ++i) {
            const int w = 200 + (i * 373) % 1000, h = 150 + (i * 241) % 800;
            storm.insert(storm.end(), {"windowsize", window, std::to_string(w), std::to_string(h),
                                       "sleep", "0.004"});
        }
        xdotool(storm);
        resize(window, 1000, 400);
        const ScreenImage screen = x_.screen();
        ASSERT_GT(screen.width(), 0) << "Xvfb's screen file cannot be read";
        EXPECT_EQ(letterboxFaults(screen, origin(window), 1000, 400), "") << named(renderer);
        clickRoomPoint(window, 1000, 400, 600, 120);
        const std::string json = closeGame(game, report);
        EXPECT_NEAR(field(json, "test_pointer_marker", "x"), 600, 1.5) << json;
        EXPECT_NEAR(field(json, "test_pointer_marker", "y"), 120, 1.5) << json;
    }
}

// The welcome menu in an 800 x 480 window, drawn on the GPU, with Cairo asked for, with Cairo
// for want of an OpenGL ES 3 context (Mesa told to offer version 2 at most), and with Cairo the
// game chose itself over Mesa's software GL; the last two it says in one line, and all four
// draw the same.
TEST_F(WindowTest, TheMenuShowsOnTheGpuAndWithCairo) {
    struct Case {
        const char* how;
        std::vector<std::string> args, env;
        bool fallback;
    };
    const std::vector<Case> cases = {
        {"on the GPU", {}, {}, false},
        {"with Cairo asked for", {"--renderer", "cairo"}, {}, false},
        {"with no OpenGL ES 3", {}, {"MESA_GLES_VERSION_OVERRIDE=2.0"}, true},
        {"with Cairo chosen over software GL", {"--renderer", "auto"}, {}, true},
    };
    for (const Case& c : cases) {
        const fs::path report = dir_ / "menu.json";
        proc::Child game;
        const std::string window = openGame(game, report, with({"--seed", "1"}, c.args), c.env);
        ASSERT_FALSE(window.empty()) << "no window appeared " << c.how;
        std::this_thread::sleep_for(6000ms);  // the splash, then the menu pops up
        const ScreenImage screen = x_.screen();
        ASSERT_GT(screen.width(), 0) << "Xvfb's screen file cannot be read";
        EXPECT_TRUE(expectWelcomeMenu(roomPixels(screen, window, 800, 480))) << c.how;
        closeGame(game, report, c.fallback);
        if (c.fallback)
            EXPECT_EQ(gameErr_.rfind(c.args.empty() ? "tandrel: no OpenGL ES 3 ("
                                                    : "tandrel: OpenGL ES 3 is drawn in software",
                                     0),
                      0)
                << gameErr_;
        else
            EXPECT_EQ(gameErr_, "") << c.how;
    }
}

// The GL context taken away during the splash, as a driver reset would: the game makes a new
// one and goes on, and the menu that comes after it is drawn.
TEST_F(WindowTest, ALostContextIsMadeAgainAndTheGameGoesOn) {
    const fs::path report = dir_ / "lost.json";
    proc::Child game;
    const std::string window =
        openGame(game, report, {"--seed", "1"}, {"TANDREL_LOSE_CONTEXT_AT_FRAME=45"});
    ASSERT_FALSE(window.empty()) << "no window appeared";
    std::this_thread::sleep_for(6000ms);
    ASSERT_EQ(waitpid(game.pid, nullptr, WNOHANG), 0) << "the game ended";
    const ScreenImage screen = x_.screen();
    ASSERT_GT(screen.width(), 0) << "Xvfb's screen file cannot be read";
    EXPECT_TRUE(expectWelcomeMenu(roomPixels(screen, window, 800, 480)));
    const std::string json = closeGame(game, report);
    EXPECT_EQ(gameErr_, "");
    const std::size_t frames = json.find("\"frames\": ");
    ASSERT_NE(frames, std::string::npos) << json.substr(0, 200);
    EXPECT_GT(std::strtol(json.c_str() + frames + 10, nullptr, 10), 150) << "frames run";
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
