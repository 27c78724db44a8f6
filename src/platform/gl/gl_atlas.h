#pragma once
// Atlas pages for the GPU canvas: square RGBA textures packed in shelves, each with a white
// corner that the shapes draw from, so that pictures, texts and shapes share one texture and
// one batch. Each entry keeps a transparent pixel around it, so smooth scaling fades out at
// its edges as a lone image does instead of bleeding into its neighbours.

#include <cstdint>
#include <vector>

#include "platform/gl/gl_device.h"

namespace tandrel {

struct AtlasSpot {
    int page = -1;     ///< -1: not in the atlas
    int x = 0, y = 0;  ///< the content's top-left pixel on the page
    int w = 0, h = 0;  ///< the content's size in pixels
};

class GlAtlas {
  public:
    explicit GlAtlas(GlDevice& device) : device_(device) {}
    ~GlAtlas();
    GlAtlas(const GlAtlas&) = delete;
    GlAtlas& operator=(const GlAtlas&) = delete;

    // Pages of `side` pixels, at most `pages` of them.
    void start(int side, int pages);
    // The pages are gone with their context.
    void forget();
    // Deletes every page: what was placed must be placed again.
    void reset();

    int side() const { return side_; }
    int pages() const { return static_cast<int>(pages_.size()); }
    // The largest content a page takes.
    int largest() const { return side_ - 2; }
    // Copies the pixels onto a page; false when every page is full (reset() and place again)
    // or the content is larger than a page.
    bool place(int w, int h, const std::uint8_t* rgba, AtlasSpot& out);
    GLuint texture(int page) const;
    // A page that draws shapes: the batch's own when it is one, else the first.
    int pageOf(GLuint texture) const;
    // Texture coordinates inside a page's white corner.
    float whiteUv() const { return 2.0f / static_cast<float>(side_); }

  private:
    struct Shelf {
        int y, h, x;
    };
    struct Page {
        GLuint texture = 0;
        std::vector<Shelf> shelves;
        int top = 0;  ///< first row below the shelves
    };
    bool placeOn(Page& page, int w, int h, int& x, int& y);
    bool addPage();

    GlDevice& device_;
    int side_ = 2048;
    int maxPages_ = 4;
    std::vector<Page> pages_;
};

}  // namespace tandrel
