/*
 * Packs small images into square textures, each filled from the top by horizontal shelves. place()
 * tries the pages in order, placeOn() finds room on one, and addPage() adds another when the
 * existing ones refuse. reset() deletes the textures through the device, while forget() just drops
 * their names, so after either one the spots handed out earlier mean nothing.
 */
#include "platform/gl/gl_atlas.h"

namespace tandrel {

GlAtlas::~GlAtlas() {
    reset();
}

void GlAtlas::start(int side, int pages) {
    forget();
    side_ = side;
    maxPages_ = pages;
}

void GlAtlas::forget() {
    pages_.clear();
}

void GlAtlas::reset() {
    // Triangles still queued may draw from these pages, so they go out before the textures are
    // deleted.
    device_.flush();
    for (Page& p : pages_) {
        GlImage image{p.texture, 0, side_, side_};
        device_.release(image);
    }
    pages_.clear();
}

bool GlAtlas::addPage() {
    if (static_cast<int>(pages_.size()) >= maxPages_) return false;
    Page page;
    page.texture = device_.makeTexture(side_, side_, nullptr);
    if (!page.texture) return false;
    // The white corner: 4 x 4 pixels, sampled at its centre.
    const std::vector<std::uint8_t> white(4 * 4 * 4, 255);
    device_.upload(page.texture, 0, 0, 4, 4, white.data());
    // The first shelf begins at x = 4, past the white square, so low entries can share its row.
    page.shelves.push_back({0, 4, 4});
    page.top = 4;
    pages_.push_back(std::move(page));
    return true;
}

bool GlAtlas::placeOn(Page& page, int w, int h, int& x, int& y) {
    // The lowest shelf that fits without wasting more than half its height.
    Shelf* best = nullptr;
    // For h = 10 a shelf 10 to 20 high will do, and the lowest of those wins.
    for (Shelf& s : page.shelves)
        if (s.h >= h && s.h <= h * 2 && s.x + w <= side_ && (!best || s.h < best->h)) best = &s;
    if (!best) {
        if (page.top + h > side_ || w > side_) return false;
        page.shelves.push_back({page.top, h, 0});
        page.top += h;
        best = &page.shelves.back();
    }
    x = best->x;
    y = best->y;
    best->x += w;
    return true;
}

bool GlAtlas::place(int w, int h, const std::uint8_t* rgba, AtlasSpot& out) {
    if (w < 1 || h < 1 || w > largest() || h > largest()) return false;
    const int pw = w + 2, ph = h + 2;  // the transparent pixel around it
    for (std::size_t i = 0;; ++i) {
        // Reached when the existing pages have refused; a failed addPage() ends the search.
        if (i == pages_.size() && !addPage()) return false;
        int x = 0, y = 0;
        if (placeOn(pages_[i], pw, ph, x, y)) {
            out = {static_cast<int>(i), x + 1, y + 1, w, h};
            device_.upload(pages_[i].texture, x + 1, y + 1, w, h, rgba);
            return true;
        }
    }
}

GLuint GlAtlas::texture(int page) const {
    return page >= 0 && page < static_cast<int>(pages_.size()) ? pages_[page].texture : 0;
}

int GlAtlas::pageOf(GLuint texture) const {
    for (std::size_t i = 0; i < pages_.size(); ++i)
        if (pages_[i].texture == texture) return static_cast<int>(i);
    return 0;
}

}  // namespace tandrel
