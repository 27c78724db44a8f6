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
    // A prefix of the path relative to the scanned root, ending in a slash so that it matches
    // whole folder names only. The empty string is a prefix of every path and so matches any file.
    std::string folder;
    // Compared as prefixes with the text between the quotes, so a folder admits everything below
    // it and "tandrel/" admits all the public trees at once. A layer's own folder is not implied:
    // a row has to list it for its files to include one another by path.
    std::vector<std::string> mayInclude;  // folders, or single headers
    // Concerns angle-bracket includes only; mayInclude is not consulted for those.
    bool platformHeaders;
    // Independent of platformHeaders: "platform/gl/" has the first without the second,
    // "tandrel/posix/" the second without the first. Rows that leave it out get false.
    bool posixHeaders = false;
};

// The order of the rows is free except for the last: layerOf() falls back on back(), so the row
// with the empty folder has to stay at the end.
const std::vector<Layer>& layers() {
    // The public trees in include/ (files there are named tandrel/...) may include public
    // headers alone; the libraries' own sources in src/ also reach their library's internals.
    static const std::vector<Layer> table = {
        {"tandrel/runtime/", {"tandrel/runtime/"}, false},
        {"tandrel/headless/", {"tandrel/runtime/", "tandrel/headless/"}, false},
        {"tandrel/posix/", {"tandrel/runtime/", "tandrel/posix/"}, false, true},
        {"tandrel/kit/", {"tandrel/runtime/", "tandrel/kit/"}, false},
        {"tandrel/desktop/",
         {"tandrel/runtime/", "tandrel/posix/", "tandrel/desktop/"},
         true,
         true},
        {"runtime/", {"tandrel/runtime/", "runtime/"}, false},
        {"assets/", {"tandrel/runtime/", "assets/"}, false},
        {"platform/headless/",
         {"tandrel/runtime/", "tandrel/headless/", "platform/headless/"},
         false},
        {"platform/posix/", {"tandrel/runtime/", "tandrel/posix/", "platform/posix/"}, false, true},
        // The kit draws its own pictures: the game's art is above it.
        {"ui/", {"tandrel/runtime/", "tandrel/kit/", "ui/"}, false},
        // The game: its art, the shell the play world stands on, the play world, the screens.
        // It uses the kit as any other game would, through its public headers.
        {"shell/", {"tandrel/runtime/", "assets/", "tandrel/kit/", "shell/"}, false},
        {"play/", {"tandrel/runtime/", "assets/", "tandrel/kit/", "shell/", "play/"}, false},
        {"app/", {"tandrel/runtime/", "assets/", "tandrel/kit/", "shell/", "play/", "app/"}, false},
        // The GPU canvas, over OpenGL ES 3, which the desktop and the web backends share.
        {"platform/gl/", {"tandrel/runtime/", "platform/gl/"}, true},
        {"platform/desktop/",
         {"tandrel/runtime/", "tandrel/posix/", "tandrel/desktop/", "platform/desktop/",
          "platform/gl/"},
         true,
         true},
        // The game-free web backend.
        {"platform/web/", {"tandrel/runtime/", "platform/web/", "platform/gl/"}, true},
        {"front/",
         {"tandrel/", "platform/web/", "assets/", "shell/", "play/", "app/", "front/"},
         true},
        {"", {"tandrel/", "assets/", "shell/", "play/", "app/", "front/"}, false},  // main.cpp
    };
    // The table is static, so the reference to a row that layerOf() hands out stays valid after
    // the call.
    return table;
}

// Finds the row with the longest folder that the path starts with. "tandrel/runtime/world.h" gets
// "tandrel/runtime/" and not "runtime/", which occurs in the path but not at its start. A file in
// a folder without a row gets the last row's rules.
const Layer& layerOf(const std::string& file) {
    // The fallback's folder has length 0, so any other matching row is longer and replaces it, and
    // best is never null.
    const Layer* best = &layers().back();
    for (const Layer& l : layers())
        if (file.rfind(l.folder, 0) == 0 && l.folder.size() > best->folder.size()) best = &l;
    return *best;
}

// rfind with position 0 can match only at the start of the string, so a folder name further along
// a path does not count. An empty list gives false.
bool startsWithAny(const std::string& s, const std::vector<std::string>& prefixes) {
    for (const std::string& p : prefixes)
        if (s.rfind(p, 0) == 0) return true;
    return false;
}

// What is wrong with the includes of one file (`file` relative to src/), one line each.
std::vector<std::string> violations(const std::string& file, const std::string& text) {
    // Group 1 is the opening quote or bracket, group 2 the name. Blanks are allowed around the #,
    // and the pattern is not tied to the end of the line, so a trailing comment does no harm. An
    // include behind // is not matched.
    static const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    // The name must be followed by a slash, a dot, an underscore or the end: "cairo.h" and
    // "cairo/cairo.h" match, while a longer word that merely begins with cairo does not.
    static const std::regex platformHeader(R"(^(SDL|cairo|emscripten|GLES3)([/._]|$))",
                                           std::regex::icase);
    // Two forms: a listed name with .h, matched whole, or anything below one of the four folders.
    // The anchor at the start keeps <csignal> apart from <signal.h>, and <sys/stat.h> is caught by
    // its folder.
    static const std::regex posixHeader(
        R"(^((unistd|fcntl|signal|dirent|pthread|poll|dlfcn|spawn|termios|pwd|grp|glob|fnmatch|)"
        R"(netdb|syslog|sched|semaphore|strings|libgen|utime|wordexp)\.h|(sys|arpa|netinet|net)/))");
    const Layer& layer = layerOf(file);
    std::vector<std::string> found;
    std::istringstream in(text);
    std::string line;
    // n counts every line, also those skipped below, so the position reported is the real one in
    // the file.
    for (int n = 1; std::getline(in, line); ++n) {
        std::smatch m;
        if (!std::regex_search(line, m, include)) continue;
        const std::string name = m[2];
        const std::string where = file + ":" + std::to_string(n) + ": " + name;
        // Angle brackets are checked against the two header patterns alone, so <cmath> passes in
        // every layer.
        if (m[1] == "<") {
            if (!layer.platformHeaders && std::regex_search(name, platformHeader))
                found.push_back(where + " (a platform header outside src/platform)");
            if (!layer.posixHeaders && std::regex_search(name, posixHeader))
                found.push_back(where + " (a POSIX header outside the platform libraries)");
        } else if (name.find('/') != std::string::npos && !startsWithAny(name, layer.mayInclude)) {
            // The list says what is allowed, so a sibling layer is reported here as well as a
            // higher one: platform/desktop/ including "platform/web/web_app.h" ends up here. A
            // quoted name without a slash is let through unchecked.
            found.push_back(where + " (from a layer above " + layer.folder + ")");
        }
    }
    return found;
}

TEST(Layering, NoFileIncludesFromALayerAboveItsOwn) {
    int files = 0;
    // Each root is scanned with paths relative to itself, which is why the public headers appear
    // as tandrel/... and the sources as runtime/, ui/ and so on.
    for (const fs::path& root : {fs::path(TANDREL_SOURCE_DIR), fs::path(TANDREL_INCLUDE_DIR)}) {
        // Fatal, because the directory iterator below would throw on a root that is not there.
        ASSERT_TRUE(fs::is_directory(root)) << root;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            std::ifstream f(entry.path());
            std::stringstream text;
            text << f.rdbuf();
            // generic_string() gives forward slashes on every platform, as the table's folders
            // have them.
            const std::string file = fs::relative(entry.path(), root).generic_string();
            // ADD_FAILURE does not end the test, so one run lists every violation in both trees.
            for (const std::string& v : violations(file, text.str())) ADD_FAILURE() << v;
            ++files;
        }
    }
    // With no files found the loop would report nothing and the test would pass; this floor makes
    // a wrong root or a broken filter show up.
    EXPECT_GT(files, 250);
}

// Checks the table and the patterns themselves, which the scan of a tree without violations cannot
// do.
TEST(Layering, TheRulesCatchEachKindOfFault) {
    struct Case {
        // Only the path counts: nothing is opened, so the file need not exist.
        const char* file;
        // Passed to violations() as the whole text of the file, a single line.
        const char* include;
        bool allowed;
    };
    // For instance, "runtime/world.cpp" gets the row "runtime/", which allows "tandrel/runtime/"
    // and "runtime/". "tandrel/kit/ui_label.h" starts with neither, so one violation is found and
    // the case expects false.
    const Case cases[] = {
        {"runtime/world.cpp", "#include \"tandrel/runtime/instance.h\"", true},
        {"runtime/world.cpp", "#include \"tandrel/kit/ui_label.h\"", false},
        {"runtime/world.cpp", "#include \"tandrel/headless/recording_canvas.h\"", false},
        {"runtime/raster.cpp", "#include \"assets/assets.h\"", false},
        {"assets/play_pictures.cpp", "#include \"tandrel/runtime/raster.h\"", true},
        {"assets/play_pictures.cpp", "#include \"play/game.h\"", false},
        {"assets/app_pictures.cpp", "#include \"tandrel/kit/kit_pictures.h\"", false},
        {"platform/headless/fake_services.cpp", "#include \"app/menu.h\"", false},
        {"ui/core/ui_label.cpp", "#include \"play/game.h\"", false},
        {"ui/core/ui_label.cpp", "#include \"shell/globals.h\"", false},
        {"ui/core/core_pictures.cpp", "#include \"assets/assets.h\"", false},
        {"ui/kit_pictures.cpp", "#include \"ui/core/picture_face.h\"", true},
        {"ui/core/ui_label.cpp", "#include \"tandrel/desktop/cairo_canvas.h\"", false},
        {"ui/gallery/core_pages.cpp", "#include \"tandrel/kit/ui_label.h\"", true},
        {"shell/pause.cpp", "#include \"tandrel/kit/show_msg.h\"", true},
        {"shell/globals.cpp", "#include \"play/game.h\"", false},
        {"shell/init.cpp", "#include \"app/menu.h\"", false},
        {"shell/pause.cpp", "#include \"tandrel/headless/recording_canvas.h\"", false},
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
        {"platform/desktop/desktop_window.cpp", "#include \"tandrel/headless/fake_services.h\"",
         false},
        {"platform/desktop/desktop_window.cpp", "#include \"tandrel/runtime/world_host.h\"", true},
        {"platform/desktop/xdg_browser.cpp", "#include <spawn.h>", true},
        {"platform/headless/fake_services.cpp", "#include \"tandrel/posix/text_file.h\"", false},
        {"platform/posix/text_file.cpp", "#include \"tandrel/headless/fake_services.h\"", false},
        {"platform/posix/file_settings_store.cpp", "#include <sys/file.h>", true},
        {"ui/core/ui_label.cpp", "#include \"tandrel/headless/recording_canvas.h\"", false},
        {"app/menu.cpp", "#include \"front/desktop/desktop_app.h\"", false},
        {"front/desktop/desktop_app.cpp", "#include \"tandrel/posix/file_settings_store.h\"", true},
        {"front/headless/headless_runner.cpp", "#include \"tandrel/headless/script_feed.h\"", true},
        {"runtime/world.cpp", "#include <unistd.h>", false},
        {"platform/headless/fake_services.cpp", "#include <sys/stat.h>", false},
        {"play/vine.cpp", "#include <pthread.h>", false},
        {"front/desktop/desktop_app.cpp", "#include <fcntl.h>", false},
        {"ui/core/ui_label.cpp", "#include <csignal>", true},
        {"platform/web/web_canvas.cpp", "#include <emscripten.h>", true},
        {"platform/web/web_canvas.cpp", "#include \"tandrel/kit/ui_label.h\"", false},
        {"platform/web/web_sound.cpp", "#include \"app/globals.h\"", false},
        {"platform/web/web_canvas.h", "#include \"assets/assets.h\"", false},
        {"front/web/web_main.cpp", "#include <emscripten.h>", true},
        {"front/web/web_main.cpp", "#include \"app/app_host.h\"", true},
        {"front/web/web_app.h", "#include \"platform/web/web_canvas.h\"", true},
        // Public headers include public headers alone; the game reaches no kit internals.
        {"tandrel/kit/ui_editbox.h", "#include \"tandrel/kit/detail/text_cells.h\"", true},
        {"tandrel/kit/ui_dialog.h", "#include \"ui/core/modal_request.h\"", false},
        {"tandrel/kit/ui_label.h", "#include \"shell/globals.h\"", false},
        {"tandrel/runtime/world.h", "#include \"tandrel/kit/ui_defaults.h\"", false},
        {"tandrel/desktop/desktop_window.h", "#include <SDL.h>", true},
        {"tandrel/kit/ui_defaults.h", "#include <SDL.h>", false},
        {"app/menu.cpp", "#include \"ui/core/pointer_blocks.h\"", false},
        {"ui/lists/ui_dialog.cpp", "#include \"ui/core/modal_request.h\"", true},
        {"front/desktop/desktop_app.cpp", "#include \"platform/desktop/letterbox.h\"", false},
    };
    // Only whether there is a violation is compared, not which kind, so a refused case also passes
    // if another rule than the intended one catches it.
    for (const Case& c : cases)
        EXPECT_EQ(violations(c.file, c.include).empty(), c.allowed) << c.file << " " << c.include;
}

}  // namespace
