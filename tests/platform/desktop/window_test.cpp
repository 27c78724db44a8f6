// The real tandrel window under Xvfb: the window is resized to other shapes, clicked with
// xdotool, and the test room's press marker must report the press at the room point under the
// click, letterbox and all. Skips only when no Xvfb can be started.

#include <gtest/gtest.h>
#include <poll.h>

#include <filesystem>
#include <random>
#include <thread>

#include "platform/desktop/letterbox.h"
#include "platform/desktop/process.h"

namespace tandrel {
namespace {

namespace fs = std::filesystem;
namespace proc = testing_process;
using namespace std::chrono_literals;

// An X server of our own on a free display, for the length of one test.
class Xvfb {
  public:
    ~Xvfb() { stop(); }

    // Starts Xvfb and waits until it names its display; false when it cannot.
    bool start() {
        int fds[2];
        if (pipe(fds) != 0) return false;
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            const int null = open("/dev/null", O_RDWR);
            dup2(null, 0);
            dup2(null, 1);
            dup2(null, 2);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24",
                   "-nolisten", "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        while (number.find('\n') == std::string::npos && poll(&p, 1, 15000) > 0) {
            char buf[16];
            const ssize_t n = read(fds[0], buf, sizeof buf);
            if (n <= 0) break;
            number.append(buf, static_cast<std::size_t>(n));
        }
        close(fds[0]);
        if (number.empty() || number.find('\n') == std::string::npos) return false;
        number.resize(number.find('\n'));
        display_ = ':' + number;
        return true;
    }

    void stop() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

    const std::string& display() const { return display_; }

  private:
    pid_t pid_ = -1;
    std::string display_;
};

class WindowTest : public testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::path(testing::TempDir()) /
               ("tandrel_window_" + std::to_string(std::random_device{}()));
        fs::create_directories(dir_);
        if (!x_.start()) GTEST_SKIP() << "Xvfb cannot start here";
    }
    void TearDown() override {
        x_.stop();
        fs::remove_all(dir_);
    }

    // SDL unloads its D-Bus library before the process ends, so what that library keeps can no
    // longer be traced to it: the window run is checked for memory errors, not for leaks.
    std::vector<std::string> env() const {
        return {"DISPLAY=" + x_.display(), "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0"};
    }

    // Runs xdotool on our display and returns what it printed; fails the test on an error.
    std::string xdotool(std::vector<std::string> args) {
        args.insert(args.begin(), "xdotool");
        const proc::Result r = proc::run(args, (dir_ / "xdotool").string(), 20s, env());
        EXPECT_EQ(r.status, 0) << "xdotool " << args[1] << ": " << r.err;
        return r.out;
    }

    // Resizes the window and waits until the server has it at that size.
    void resize(const std::string& window, int w, int h) {
        xdotool({"windowsize", window, std::to_string(w), std::to_string(h)});
        const std::string want = "Geometry: " + std::to_string(w) + "x" + std::to_string(h);
        for (int i = 0; i < 100; ++i) {
            if (xdotool({"getwindowgeometry", window}).find(want) != std::string::npos) break;
            std::this_thread::sleep_for(50ms);
        }
        std::this_thread::sleep_for(300ms);  // let the game take the new size in
    }

    // Clicks the window point that shows room point (rx, ry) when the window is w x h.
    void clickRoomPoint(const std::string& window, int w, int h, double rx, double ry) {
        const Letterbox lb = Letterbox::fit(800, 480, w, h);
        const long wx = std::lround(lb.left + rx * lb.scale);
        const long wy = std::lround(lb.top + ry * lb.scale);
        xdotool({"mousemove", "--window", window, std::to_string(wx), std::to_string(wy), "click",
                 "1"});
        std::this_thread::sleep_for(500ms);
    }

    // Starts the game in a window and returns the window's id.
    std::string openGame(proc::Child& game, const fs::path& report, std::vector<std::string> args) {
        std::vector<std::string> argv = {TANDREL_BINARY, "--report", report.string(), "--settings",
                                         (dir_ / "settings").string()};
        argv.insert(argv.end(), args.begin(), args.end());
        game = proc::start(argv, (dir_ / "tandrel").string(), env());
        const std::string found =
            xdotool({"search", "--sync", "--onlyvisible", "--name", "^Tandrel$"});
        return found.substr(0, found.find('\n'));
    }

    // Ends the game as a window manager would and returns its report.
    std::string closeGame(proc::Child& game, const fs::path& report) {
        kill(game.pid, SIGTERM);
        const proc::Result r = proc::finish(game, 20s);
        EXPECT_EQ(r.status, 0) << r.err;
        return proc::readAll(report.string());
    }

    Xvfb x_;
    fs::path dir_;
};

// A number field of the first instance of a type in the report.
double field(const std::string& json, const std::string& type, const std::string& name) {
    const std::size_t row = json.find("{\"type\": \"" + type + "\"");
    if (row == std::string::npos) return NAN;
    const std::size_t end = json.find('}', row);
    const std::size_t at = json.find("\"" + name + "\": ", row);
    if (at == std::string::npos || at > end) return NAN;
    return std::strtod(json.c_str() + at + name.size() + 4, nullptr);
}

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
    const proc::Result r = proc::run(
        {TANDREL_BINARY, "--frames", "10", "--settings", (dir_ / "settings").string()},
        (dir_ / "quiet").string(), 30s,
        {"DISPLAY=" + x_.display(), "SDL_AUDIODRIVER=alsa", "ASAN_OPTIONS=detect_leaks=0"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
}

}  // namespace
}  // namespace tandrel
