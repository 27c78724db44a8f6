// The layers of src/ as the build links them: nothing includes from a layer above its own, only
// the backends and the front ends see a platform's headers, and only the platform libraries see
// the POSIX system's.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The folders a file may include from, by the folder it lives in (the longest match wins).
struct Layer {
    std::string folder;
    std::vector<std::string> mayInclude;  // folders, or single headers
    bool platformHeaders;
    bool posixHeaders = false;
};

const std::vector<Layer>& layers() {
    static const std::vector<Layer> table = {
        {"runtime/", {"runtime/"}, false},
        {"assets/", {"runtime/", "assets/"}, false},
        {"platform/headless/", {"runtime/", "platform/headless/"}, false},
        {"platform/posix/", {"runtime/", "platform/posix/"}, false, true},
        // The kit draws its own pictures: the game's art is above it.
        {"ui/", {"runtime/", "ui/"}, false},
        // The game: its art, the shell the play world stands on, the play world, the screens.
        {"shell/", {"runtime/", "assets/", "ui/", "shell/"}, false},
        {"play/", {"runtime/", "assets/", "ui/", "shell/", "play/"}, false},
        {"app/", {"runtime/", "assets/", "ui/", "shell/", "play/", "app/"}, false},
        {"platform/desktop/", {"runtime/", "platform/posix/", "platform/desktop/"}, true, true},
        // The game-free web backend.
        {"platform/web/", {"runtime/", "platform/web/"}, true},
        {"front/",
         {"runtime/", "platform/", "assets/", "ui/", "shell/", "play/", "app/", "front/"},
         true},
        {"",
         {"runtime/", "platform/", "assets/", "ui/", "shell/", "play/", "app/", "front/"},
         false},  // main.cpp
    };
    return table;
}

const Layer& layerOf(const std::string& file) {
    const Layer* best = &layers().back();
    for (const Layer& l : layers())
        if (file.rfind(l.folder, 0) == 0 && l.folder.size() > best->folder.size()) best = &l;
    return *best;
}

bool startsWithAny(const std::string& s, const std::vector<std::string>& prefixes) {
    for (const std::string& p : prefixes)
        if (s.rfind(p, 0) == 0) return true;
    return false;
}

// What is wrong with the includes of one file (`file` relative to src/), one line each.
std::vector<std::string> violations(const std::string& file, const std::string& text) {
    static const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    static const std::regex platformHeader(R"(^(SDL|cairo|emscripten)([/._]|$))",
                                           std::regex::icase);
    static const std::regex posixHeader(
        R"(^((unistd|fcntl|signal|dirent|pthread|poll|dlfcn|spawn|termios|pwd|grp|glob|fnmatch|)"
        R"(netdb|syslog|sched|semaphore|strings|libgen|utime|wordexp)\.h|(sys|arpa|netinet|net)/))");
    const Layer& layer = layerOf(file);
    std::vector<std::string> found;
    std::istringstream in(text);
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        std::smatch m;
        if (!std::regex_search(line, m, include)) continue;
        const std::string name = m[2];
        const std::string where = file + ":" + std::to_string(n) + ": " + name;
        if (m[1] == "<") {
            if (!layer.platformHeaders && std::regex_search(name, platformHeader))
                found.push_back(where + " (a platform header outside src/platform)");
            if (!layer.posixHeaders && std::regex_search(name, posixHeader))
                found.push_back(where + " (a POSIX header outside the platform libraries)");
        } else if (name.find('/') != std::string::npos && !startsWithAny(name, layer.mayInclude)) {
            found.push_back(where + " (from a layer above " + layer.folder + ")");
        }
    }
    return found;
}

TEST(Layering, NoFileIncludesFromALayerAboveItsOwn) {
    const fs::path src = TANDREL_SOURCE_DIR;
    ASSERT_TRUE(fs::is_directory(src)) << src;
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        std::ifstream f(entry.path());
        std::stringstream text;
        text << f.rdbuf();
        const std::string file = fs::relative(entry.path(), src).generic_string();
        for (const std::string& v : violations(file, text.str())) ADD_FAILURE() << v;
        ++files;
    }
    EXPECT_GT(files, 100);
}

TEST(Layering, TheRulesCatchEachKindOfFault) {
    struct Case {
        const char* file;
        const char* include;
        bool allowed;
    };
    const Case cases[] = {
        {"runtime/world.cpp", "#include \"runtime/instance.h\"", true},
        {"runtime/world.cpp", "#include \"ui/core/ui_label.h\"", false},
        {"runtime/world.cpp", "#include \"platform/headless/recording_canvas.h\"", false},
        {"runtime/raster.cpp", "#include \"assets/assets.h\"", false},
        {"assets/play_pictures.cpp", "#include \"runtime/raster.h\"", true},
        {"assets/play_pictures.cpp", "#include \"play/game.h\"", false},
        {"assets/app_pictures.cpp", "#include \"ui/kit_pictures.h\"", false},
        {"platform/headless/fake_services.cpp", "#include \"app/menu.h\"", false},
        {"ui/core/ui_label.cpp", "#include \"play/game.h\"", false},
        {"ui/core/ui_label.cpp", "#include \"shell/globals.h\"", false},
        {"ui/core/core_pictures.cpp", "#include \"assets/assets.h\"", false},
        {"ui/kit_pictures.cpp", "#include \"ui/core/picture_face.h\"", true},
        {"ui/core/ui_label.cpp", "#include \"platform/desktop/cairo_canvas.h\"", false},
        {"ui/gallery/core_pages.cpp", "#include \"ui/core/ui_label.h\"", true},
        {"shell/pause.cpp", "#include \"ui/core/show_msg.h\"", true},
        {"shell/globals.cpp", "#include \"play/game.h\"", false},
        {"shell/init.cpp", "#include \"app/menu.h\"", false},
        {"shell/pause.cpp", "#include \"platform/headless/recording_canvas.h\"", false},
        {"play/game.cpp", "#include \"shell/globals.h\"", true},
        {"play/game.cpp", "#include \"app/menu.h\"", false},
        {"app/menu.cpp", "#include \"shell/sound_control.h\"", true},
        {"app/menu.cpp", "#include \"platform/web/web_app.h\"", false},
        {"app/menu.cpp", "  #  include <SDL.h>", false},
        {"ui/core/ui_label.cpp", "#include <cairo/cairo.h>", false},
        {"play/vine.cpp", "#include <emscripten.h>", false},
        {"play/vine.cpp", "#include <cmath>", true},
        {"platform/desktop/cairo_canvas.cpp", "#include <cairo.h>", true},
        {"platform/desktop/desktop_window.cpp", "#include \"platform/web/web_app.h\"", false},
        {"platform/desktop/desktop_window.cpp", "#include \"app/app_host.h\"", false},
        {"platform/desktop/text_prompt.cpp", "#include \"ui/text/utf8_text.h\"", false},
        {"platform/desktop/desktop_window.cpp", "#include \"platform/headless/fake_services.h\"",
         false},
        {"platform/desktop/desktop_window.cpp", "#include \"runtime/world_host.h\"", true},
        {"platform/desktop/xdg_browser.cpp", "#include <spawn.h>", true},
        {"platform/headless/fake_services.cpp", "#include \"platform/posix/text_file.h\"", false},
        {"platform/posix/text_file.cpp", "#include \"platform/headless/fake_services.h\"", false},
        {"platform/posix/file_settings_store.cpp", "#include <sys/file.h>", true},
        {"ui/core/ui_label.cpp", "#include \"platform/headless/recording_canvas.h\"", false},
        {"app/menu.cpp", "#include \"front/desktop/desktop_app.h\"", false},
        {"front/desktop/desktop_app.cpp", "#include \"platform/posix/file_settings_store.h\"",
         true},
        {"front/headless/headless_runner.cpp", "#include \"platform/headless/script_feed.h\"",
         true},
        {"runtime/world.cpp", "#include <unistd.h>", false},
        {"platform/headless/fake_services.cpp", "#include <sys/stat.h>", false},
        {"play/vine.cpp", "#include <pthread.h>", false},
        {"front/desktop/desktop_app.cpp", "#include <fcntl.h>", false},
        {"ui/core/ui_label.cpp", "#include <csignal>", true},
        {"platform/web/web_canvas.cpp", "#include <emscripten.h>", true},
        {"platform/web/web_canvas.cpp", "#include \"ui/core/ui_label.h\"", false},
        {"platform/web/web_sound.cpp", "#include \"app/globals.h\"", false},
        {"platform/web/web_canvas.h", "#include \"assets/assets.h\"", false},
        {"front/web/web_main.cpp", "#include <emscripten.h>", true},
        {"front/web/web_main.cpp", "#include \"app/app_host.h\"", true},
        {"front/web/web_app.h", "#include \"platform/web/web_canvas.h\"", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(violations(c.file, c.include).empty(), c.allowed) << c.file << " " << c.include;
}

}  // namespace
