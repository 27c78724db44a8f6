// The desktop icons' tool, run as the build runs it: one PNG a size in the hicolor layout, the
// emblem on a transparent square; misuse and an unwritable folder are refused.

#include <gtest/gtest.h>

#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fresh_folder.h"
#include "front/desktop/process.h"

namespace tandrel {
namespace {

namespace fs = std::filesystem;
namespace proc = testing_process;

class DesktopIcons : public testing::Test {
  protected:
    void SetUp() override { dir_ = testing_files::freshFolder("tandrel_icons_"); }
    void TearDown() override { fs::remove_all(dir_); }

    proc::Result icons(std::vector<std::string> args) {
        args.insert(args.begin(), TANDREL_ICONS_BINARY);
        return proc::run(args, (dir_ / "log").string());
    }
    fs::path dir_;
};

// The alpha of the pixel at (x, y) of an ARGB32 surface.
int alphaAt(cairo_surface_t* s, int x, int y) {
    const unsigned char* row = cairo_image_surface_get_data(s) +
                               static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(s);
    std::uint32_t px = 0;
    std::memcpy(&px, row + x * 4, 4);
    return static_cast<int>(px >> 24);
}

TEST_F(DesktopIcons, DrawsEachSizeAsASquareEmblem) {
    const fs::path out = dir_ / "hicolor";
    ASSERT_EQ(icons({out.string(), "16", "48", "512"}).status, 0);
    for (const int n : {16, 48, 512}) {
        const fs::path png =
            out / (std::to_string(n) + "x" + std::to_string(n)) / "apps" / "tandrel.png";
        cairo_surface_t* s = cairo_image_surface_create_from_png(png.c_str());
        ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS) << png;
        EXPECT_EQ(cairo_image_surface_get_width(s), n);
        EXPECT_EQ(cairo_image_surface_get_height(s), n);
        // A round emblem: the corners are see-through, the middle is solid.
        EXPECT_EQ(alphaAt(s, 0, 0), 0) << n;
        EXPECT_EQ(alphaAt(s, n - 1, n - 1), 0) << n;
        EXPECT_EQ(alphaAt(s, n / 2, n / 2), 255) << n;
        cairo_surface_destroy(s);
    }
}

TEST_F(DesktopIcons, MisuseIsStatusTwoAndAnUnwritableFolderOne) {
    const std::string folder = (dir_ / "icons").string();
    std::ofstream(dir_ / "file") << "not a folder";
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string says;
    };
    const Case cases[] = {
        {{}, 2, "usage: tandrel_desktop_icons FOLDER SIZE..."},
        {{folder}, 2, "usage: tandrel_desktop_icons FOLDER SIZE..."},
        {{folder, "48", "big"}, 2, "not 'big'"},
        {{folder, "48px"}, 2, "not '48px'"},
        {{folder, "8"}, 2, "not '8'"},
        {{folder, "4096"}, 2, "not '4096'"},
        {{(dir_ / "file").string(), "48"}, 1, "cannot write"},
    };
    for (const Case& c : cases) {
        const proc::Result r = icons(c.args);
        EXPECT_EQ(r.status, c.status) << c.says;
        EXPECT_EQ(r.err.rfind("tandrel: ", 0), 0u) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos)
            << "wanted: " << c.says << "\ngot: " << r.err;
    }
    EXPECT_FALSE(fs::exists(folder));
}

}  // namespace
}  // namespace tandrel
