// The real tandrel window under Xvfb: the window is resized to other shapes, clicked with
// xdotool, and the test room's press marker must report the press at the room point under the
// click, letterbox and all. Skips only when no Xvfb can be started.

#include "front/desktop/window_fixture.h"

namespace tandrel {
namespace {

using namespace window_testing;

TEST_F(WindowTest, PressesLandOnTheRoomPointUnderTheClickAfterResizing) {
    const fs::path report = dir_ / "report.json";
    proc::Child game;
    const std::string window = openGame(game, report, {"--room", "test"});
    ASSERT_FALSE(window.empty()) << "no window appeared";

    // Wider than the room: bars left and right.
    resize(window, 1000, 400);
    clickRoomPoint(window, 1000, 400, 600, 120);
    // Taller than the room: bars above and below.
    resize(window, 500, 700);
    clickRoomPoint(window, 500, 700, 200, 360);
    std::this_thread::sleep_for(500ms);

    const std::string json = closeGame(game, report);
    EXPECT_EQ(field(json, "test_pointer_marker", "presses"), 2) << json;
    // One window unit is 1.6 room pixels in the taller window; a click lands within that.
    EXPECT_NEAR(field(json, "test_pointer_marker", "firstPressX"), 600, 1.5) << json;
    EXPECT_NEAR(field(json, "test_pointer_marker", "firstPressY"), 120, 1.5) << json;
    EXPECT_NEAR(field(json, "test_pointer_marker", "x"), 200, 1.7) << json;
    EXPECT_NEAR(field(json, "test_pointer_marker", "y"), 360, 1.7) << json;
}

TEST_F(WindowTest, AHiddenWindowIsTheSystemsPauseUntilItShowsAgain) {
    for (bool showAgain : {false, true}) {
        const fs::path report = dir_ / (showAgain ? "shown.json" : "hidden.json");
        proc::Child game;
        const std::string window = openGame(game, report, {});
        ASSERT_FALSE(window.empty()) << "no window appeared";
        // Hidden from near the splash's end (70 frames) until well into the game room, so the
        // game controller sees the system's pause however slowly the start went.
        std::this_thread::sleep_for(2500ms);
        xdotool({"windowunmap", window});
        std::this_thread::sleep_for(2500ms);
        if (showAgain) {
            xdotool({"windowmap", window});
            std::this_thread::sleep_for(1500ms);
        }
        const std::string json = closeGame(game, report);
        EXPECT_NE(json.find(showAgain ? "\"game_paused\": 0" : "\"game_paused\": 1"),
                  std::string::npos)
            << (showAgain ? "shown again" : "hidden") << ": " << json.substr(0, 400);
    }
}

// Every frame due runs and only the last is drawn, so a driver that takes 70 ms a drawn frame
// (two frames' time and more) costs drawn frames, never the game's speed: the logic frames
// still come 30 a second by the clock, counted over 8 seconds so a busy machine evens out. On the
// GPU and with Cairo alike.
TEST_F(WindowTest, SlowDrawingNeverSlowsTheGame) {
    constexpr int kFrames = 240;
    for (const char* renderer : {"gl", "cairo"}) {
        const fs::path report = dir_ / "report.json";
        proc::Child game;
        const std::string window =
            openGame(game, report, {"--frames", std::to_string(kFrames), "--renderer", renderer},
                     {"TANDREL_DRAW_DELAY_MS=70"});
        ASSERT_FALSE(window.empty()) << "no window appeared";
        const auto start = std::chrono::steady_clock::now();
        const proc::Result r = proc::finish(game, 60s);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(fallbacks(r.err), 0) << r.err;
        EXPECT_NE(proc::readAll(report.string()).find("\"frames\": 240"), std::string::npos);
        EXPECT_GE(kFrames / seconds, 28)
            << renderer << ": " << kFrames << " frames took " << seconds << " s";
    }
}

// A hidden window draws nothing: with every drawn frame made to take a second, the frames run
// while it is hidden still come 30 a second (drawn, a pass of 8 frames would take a second).
TEST_F(WindowTest, AHiddenWindowDrawsNothing) {
    constexpr int kFrames = 150;
    const fs::path report = dir_ / "report.json";
    proc::Child game;
    const std::string window = openGame(game, report, {"--frames", std::to_string(kFrames)},
                                        {"TANDREL_DRAW_DELAY_MS=1000"});
    ASSERT_FALSE(window.empty()) << "no window appeared";
    const auto start = std::chrono::steady_clock::now();
    xdotool({"windowunmap", window});
    const proc::Result r = proc::finish(game, 60s);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_EQ(r.status, 0) << r.err;
    // At most a few drawn passes before the window is gone, then 5 s of frames.
    EXPECT_LT(seconds, 10) << kFrames << " frames took " << seconds << " s";
}

}  // namespace
}  // namespace tandrel

namespace tandrel {
namespace {

// The game itself in the window: the welcome menu after the splash, a click on Play starts a
// game and a click in the game jumps.
TEST_F(WindowTest, ClickOnPlayStartsAGameAndAClickJumps) {
    const fs::path report = dir_ / "game.json";
    proc::Child game;
    const std::string window = openGame(game, report, {"--seed", "3"});
    ASSERT_FALSE(window.empty()) << "no window appeared";
    resize(window, 800, 480);
    std::this_thread::sleep_for(4000ms);         // the splash, then the menu pops up
    clickRoomPoint(window, 800, 480, 530, 385);  // Play
    std::this_thread::sleep_for(500ms);
    clickRoomPoint(window, 800, 480, 600, 200);  // let go: a jump
    const std::string json = closeGame(game, report);
    ASSERT_NE(json.find("\"room\": \"game\""), std::string::npos) << json.substr(0, 400);
    const bool inGame = json.find("\"inGame\": 1") != std::string::npos;
    const bool ended = json.find("Game Over!") != std::string::npos;  // the jump fell short
    EXPECT_TRUE(inGame || ended) << "Play did not start a game: " << json.substr(0, 400);
    // Still riding with no point would mean the click did not jump.
    const bool riding = field(json, "toy", "onVine") == 1;
    const bool scored = field(json, "game", "curScore") > 0;
    EXPECT_TRUE(ended || scored || !riding) << json.substr(0, 800);
}

TEST_F(WindowTest, TypingGoesIntoTheGallerysEditBoxAsTyped) {
    const fs::path report = dir_ / "typed.json";
    proc::Child game;
    const std::string window = openGame(game, report, {"--gallery"});
    ASSERT_FALSE(window.empty()) << "no window appeared";
    resize(window, 800, 480);
    for (int page = 0; page < 3; ++page) clickRoomPoint(window, 800, 480, 765, 20);  // ">"
    clickRoomPoint(window, 800, 480, 320, 84);  // "edit plain", past its text: caret at the end
    xdotool({"type", "--window", window, "--delay", "60", " Zoë #2"});
    std::this_thread::sleep_for(500ms);
    xdotool({"key", "--window", window, "BackSpace"});
    std::this_thread::sleep_for(500ms);
    const std::string json = closeGame(game, report);
    EXPECT_NE(json.find("\"uiTextValue\": \"Tandrel #1 Zoë #\""), std::string::npos)
        << json.substr(0, 1500);
}

// A machine without a sound card: ALSA, tried for the sound, keeps its errors to itself, and a
// run that ends well prints nothing.
TEST_F(WindowTest, TheOnlyMessagesAreOurs) {
    for (const char* renderer : {"gl", "cairo"}) {
        const proc::Result r = proc::run(
            {TANDREL_BINARY, "--frames", "10", "--renderer", renderer, "--settings",
             (dir_ / "settings").string()},
            (dir_ / "quiet").string(), 30s,
            {"DISPLAY=" + x_.display(), "SDL_AUDIODRIVER=alsa", "ASAN_OPTIONS=detect_leaks=0"});
        EXPECT_EQ(r.status, 0) << renderer;
        EXPECT_EQ(r.err, "") << renderer;
    }
}

}  // namespace
}  // namespace tandrel
