#pragma once
// The real tandrel window under an X server of our own (Xvfb, no window manager): the game is
// started in a window, driven with xdotool, and its report and the server's screen are read.
// A test skips only when no Xvfb can be started.

#include <gtest/gtest.h>
#include <poll.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "fresh_folder.h"
#include "front/desktop/process.h"
#include "front/desktop/screen_pixels.h"
#include "platform/desktop/letterbox.h"

namespace tandrel::window_testing {

namespace fs = std::filesystem;
namespace proc = testing_process;
using namespace std::chrono_literals;

// A pixel of the server's screen.
struct ScreenRgb {
    int r = 0, g = 0, b = 0;
};

// The server's screen as Xvfb keeps it in a file (`-fbdir`): an XWD header, then the pixels,
// four bytes each. Empty when the file cannot be read as one.
class ScreenImage {
  public:
    explicit ScreenImage(const fs::path& file) {
        bytes_ = proc::readAll(file.string());
        auto word = [&](std::size_t k) {
            const auto* b = reinterpret_cast<const unsigned char*>(bytes_.data()) + 4 * k;
            return std::uint32_t{b[0]} << 24 | std::uint32_t{b[1]} << 16 |
                   std::uint32_t{b[2]} << 8 | b[3];
        };
        if (bytes_.size() < 100 || word(11) != 32) return;
        width_ = static_cast<int>(word(4));
        height_ = static_cast<int>(word(5));
        stride_ = word(12);
        first_ = word(0) + 12 * std::size_t{word(19)};
        if (first_ + stride_ * static_cast<std::size_t>(height_) > bytes_.size()) width_ = 0;
    }
    int width() const { return width_; }
    int height() const { return height_; }
    ScreenRgb at(int x, int y) const {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
        const auto* p = reinterpret_cast<const unsigned char*>(bytes_.data()) + first_ +
                        stride_ * static_cast<std::size_t>(y) + 4 * static_cast<std::size_t>(x);
        return {p[2], p[1], p[0]};
    }

  private:
    std::string bytes_;
    int width_ = 0, height_ = 0;
    std::size_t stride_ = 0, first_ = 0;
};

// An X server of our own on a free display, for the length of one test.
class Xvfb {
  public:
    ~Xvfb() { stop(); }

    // Starts Xvfb, its screen kept in a file in `folder`, and waits until it names its display;
    // false when it cannot.
    bool start(const fs::path& folder) {
        screenFile_ = folder / "Xvfb_screen0";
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
                   "-fbdir", folder.c_str(), "-nolisten", "tcp", static_cast<char*>(nullptr));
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
    ScreenImage screen() const { return ScreenImage(screenFile_); }

  private:
    pid_t pid_ = -1;
    std::string display_;
    fs::path screenFile_;
};

class WindowTest : public testing::Test {
  protected:
    void SetUp() override {
        dir_ = testing_files::freshFolder("tandrel_window_");
        if (!x_.start(dir_)) GTEST_SKIP() << "Xvfb cannot start here";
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

    // Where the window's top-left corner is on the screen.
    std::pair<int, int> origin(const std::string& window) {
        const std::string g = xdotool({"getwindowgeometry", window});
        const std::size_t at = g.find("Position: ");
        if (at == std::string::npos) return {0, 0};
        char* end = nullptr;
        const long x = std::strtol(g.c_str() + at + 10, &end, 10);
        const long y = std::strtol(end + 1, nullptr, 10);
        return {static_cast<int>(x), static_cast<int>(y)};
    }

    // Starts the game in a window, with more of the environment if given, and returns the
    // window's id.
    std::string openGame(proc::Child& game, const fs::path& report, std::vector<std::string> args,
                         const std::vector<std::string>& moreEnv = {}) {
        std::vector<std::string> argv = {TANDREL_BINARY, "--report", report.string(), "--settings",
                                         (dir_ / "settings").string()};
        argv.insert(argv.end(), args.begin(), args.end());
        // Xvfb has Mesa's software GL, which the game would leave for Cairo by itself: the
        // window tests ask for the GPU canvas unless they choose.
        if (std::find(args.begin(), args.end(), "--renderer") == args.end())
            argv.insert(argv.end(), {"--renderer", "gl"});
        std::vector<std::string> environment = env();
        environment.insert(environment.end(), moreEnv.begin(), moreEnv.end());
        game = proc::start(argv, (dir_ / "tandrel").string(), environment);
        const std::string found =
            xdotool({"search", "--sync", "--onlyvisible", "--name", "^Tandrel$"});
        return found.substr(0, found.find('\n'));
    }

    // Ends the game as a window manager would and returns its report. The game drew on the GPU
    // unless it was to fall back to Cairo, and then it said so once; what it printed is in
    // gameErr_.
    std::string closeGame(proc::Child& game, const fs::path& report, bool cairoFallback = false) {
        kill(game.pid, SIGTERM);
        const proc::Result r = proc::finish(game, 20s);
        EXPECT_EQ(r.status, 0) << r.err;
        gameErr_ = r.err;
        EXPECT_EQ(fallbacks(r.err), cairoFallback ? 1 : 0) << r.err;
        return proc::readAll(report.string());
    }

    // How many times the game said it turned to Cairo for want of a GL context.
    static int fallbacks(const std::string& err) {
        int n = 0;
        for (std::size_t at = err.find("): drawing with Cairo\n"); at != std::string::npos;
             at = err.find("): drawing with Cairo\n", at + 1))
            ++n;
        return n;
    }

    // The window's pixels at room points, the room letterboxed in a w x h window.
    PixelReader roomPixels(const ScreenImage& screen, const std::string& window, int w, int h) {
        const std::pair<int, int> corner = origin(window);
        const Letterbox lb = Letterbox::fit(800, 480, w, h);
        return [&screen, corner, lb](int rx, int ry) {
            const ScreenRgb c = screen.at(corner.first + static_cast<int>(lb.left + rx * lb.scale),
                                          corner.second + static_cast<int>(lb.top + ry * lb.scale));
            return Rgb{c.r, c.g, c.b};
        };
    }

    Xvfb x_;
    fs::path dir_;
    std::string gameErr_;
};

// A number field of the first instance of a type in the report.
inline double field(const std::string& json, const std::string& type, const std::string& name) {
    const std::size_t row = json.find("{\"type\": \"" + type + "\"");
    if (row == std::string::npos) return NAN;
    const std::size_t end = json.find('}', row);
    const std::size_t at = json.find("\"" + name + "\": ", row);
    if (at == std::string::npos || at > end) return NAN;
    return std::strtod(json.c_str() + at + name.size() + 4, nullptr);
}

}  // namespace tandrel::window_testing
