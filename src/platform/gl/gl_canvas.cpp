/*
 * Owns the canvas's GL objects and the state that drawing shares. start() prepares the device, the
 * atlas and the screen texture, and until it succeeds target() returns null, so nothing is drawn.
 * A drawing call first asks target() to bind the screen or a surface and set the scales, then
 * builds corners with vertex() and hands them to emit(), which passes them to the device's batch.
 * Code that reads the screen back or copies it flushes that batch first.
 */
#include "platform/gl/gl_canvas.h"

#include <algorithm>
#include <cmath>

#include "tandrel/runtime/text_lines.h"

namespace tandrel {

namespace {

// A page of this side holds the game's and the kit's pictures with room for the texts; four
// at most, about 64 MB, before the atlas starts again from empty.
constexpr int kPageSide = 2048;
constexpr int kMostPages = 4;
// Beyond any screen: a larger surface is a mistake, as on the Cairo canvas.
constexpr int kLargestSurface = 16384;

std::uint8_t channel(double v) {
    // Adding a half before the cut rounds to nearest: 127.5 becomes 128, and the clamp keeps 255.5
    // from going past 255.
    return static_cast<std::uint8_t>(std::clamp(v, 0.0, 255.0) + 0.5);
}

}  // namespace

GlCanvas::GlCanvas(const PictureBank& pictures, TextRaster& text)
    : pictures_(pictures), text_(text) {}

GlCanvas::~GlCanvas() {
    dropImages();
}

// ============================================================================ the context

std::string GlCanvas::start() {
    // Names left from an earlier context are forgotten first, because deleting them in the new one
    // could hit unrelated objects.
    contextLost();
    std::string error = device_.start();
    if (!error.empty()) return error;
    atlas_.start(std::min(kPageSide, device_.maxTextureSize()), kMostPages);
    makeScreen();
    if (!screen_.framebuffer) {
        device_.forget();
        return "cannot draw into a texture";
    }
    const GLubyte* name = glGetString(GL_RENDERER);
    rendererName_ = name ? reinterpret_cast<const char*>(name) : "";
    // Set last, so a start that fails halfway leaves target() returning null.
    started_ = true;
    return "";
}

bool GlCanvas::started() const {
    return started_;
}

bool GlCanvas::drawsInSoftware() const {
    // The match is on a case-sensitive part of the renderer's name, so a version or other words
    // around it do not matter.
    for (const char* software : {"llvmpipe", "softpipe", "swrast", "SwiftShader"})
        if (rendererName_.find(software) != std::string::npos) return true;
    return false;
}

void GlCanvas::contextLost() {
    started_ = false;
    device_.forget();
    atlas_.forget();
    screen_ = GlImage{};
    // The names died with the context; nothing is deleted.
    for (auto& [id, d] : dynamic_) d.image = GlImage{};
    // nextDynamic_ is not wound back, so an id from before the loss cannot come to mean a new
    // surface.
    dynamic_.clear();
    large_.clear();
    dropCaches();
    targetId_ = noImage;
}

void GlCanvas::dropImages() {
    device_.flush();
    for (auto& [id, d] : dynamic_) device_.release(d.image);
    dynamic_.clear();
    for (auto& [key, image] : large_) device_.release(image);
    large_.clear();
    device_.release(screen_);
    atlas_.reset();
}

void GlCanvas::dropCaches() {
    // Both caches hold spots on atlas pages. They must go whenever the pages do and drawing
    // continues, or old coordinates would pick up whatever is placed there next.
    frames_.clear();
    texts_.clear();
}

// ============================================================================ the screen

void GlCanvas::setScreen(int width, int height, double pixelScale) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    // Written as a negated test so that NaN fails it too and falls back to 1.
    if (!(pixelScale > 0) || !std::isfinite(pixelScale)) pixelScale = 1;
    // The framebuffer is part of the test, so a screen that could not be made is tried again even
    // at the same size.
    if (width == width_ && height == height_ && pixelScale == scale_ && screen_.framebuffer) return;
    width_ = width;
    height_ = height;
    scale_ = pixelScale;
    if (started_) makeScreen();
}

int GlCanvas::screenPixelsWide() const {
    return std::max(1, static_cast<int>(std::lround(width_ * scale_)));
}

int GlCanvas::screenPixelsHigh() const {
    return std::max(1, static_cast<int>(std::lround(height_ * scale_)));
}

void GlCanvas::makeScreen() {
    device_.release(screen_);
    // The texture may come out smaller than asked for. target() works out its scale from the real
    // size, so with a 4096 limit a screen meant to be 5000 pixels wide still shows the whole room.
    const int pw = std::min(screenPixelsWide(), device_.maxTextureSize());
    const int ph = std::min(screenPixelsHigh(), device_.maxTextureSize());
    screen_.texture = device_.makeTexture(pw, ph, nullptr);
    screen_.width = pw;
    screen_.height = ph;
    if (!device_.makeTarget(screen_)) {
        device_.release(screen_);
        return;
    }
    device_.bindTarget(screen_);
    device_.clear(0, 0, 0, 1);
}

void GlCanvas::present(int framebufferW, int framebufferH, int x, int y, int w, int h) {
    if (!started_ || !screen_.framebuffer) return;
    // Triangles still waiting in the batch belong to this picture and must reach the screen
    // texture before it is copied.
    device_.flush();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, screen_.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glViewport(0, 0, framebufferW, framebufferH);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // Whole squares of pixels stay sharp; any other scale is smoothed.
    const bool whole = w % screen_.width == 0 && h % screen_.height == 0;
    // The screen's first row is its top; the window's is its bottom.
    glBlitFramebuffer(0, 0, screen_.width, screen_.height, x, framebufferH - y, x + w,
                      framebufferH - y - h, GL_COLOR_BUFFER_BIT, whole ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The raw GL calls above changed the binding without the device, so it is told to let go of
    // its target.
    device_.unbind();
}

std::vector<std::uint32_t> GlCanvas::readScreen() {
    if (!started_ || !screen_.framebuffer) return {};
    device_.flush();
    const std::size_t n = static_cast<std::size_t>(screen_.width) * screen_.height;
    std::vector<std::uint8_t> rgba(n * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, screen_.framebuffer);
    glReadPixels(0, 0, screen_.width, screen_.height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    device_.unbind();
    std::vector<std::uint32_t> out(n);
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint8_t* p = &rgba[i * 4];
        // Bytes R, G, B, A of 12, 34, 56, FF in hex become 0xFF123456. Rows need no turning, since
        // the first one read is the top of the screen.
        out[i] = (std::uint32_t{p[3]} << 24) | (std::uint32_t{p[0]} << 16) |
                 (std::uint32_t{p[1]} << 8) | p[2];
    }
    return out;
}

int GlCanvas::takeDrawCalls() {
    return device_.takeDrawCalls();
}

std::size_t GlCanvas::gpuBytes() const {
    // Four bytes a pixel, so a 2048 page counts 16777216. Starting from size_t keeps the products
    // out of int.
    const auto bytes = [](const GlImage& i) { return std::size_t{4} * i.width * i.height; };
    std::size_t n =
        std::size_t{4} * atlas_.side() * atlas_.side() * atlas_.pages() + bytes(screen_);
    for (const auto& [id, d] : dynamic_) n += bytes(d.image);
    for (const auto& [key, image] : large_) n += bytes(image);
    return n;
}

// ============================================================================ state

double GlCanvas::textWidth(int font, std::string_view s) {
    double widest = 0;
    for (const std::string& line : textLines(s))
        widest = std::max(widest, text_.lineWidth(font, line));
    return widest;
}

double GlCanvas::textHeight(int font, std::string_view s) {
    // Blank lines count towards the height as far as textLines() returns them.
    return text_.lineHeight(font) * static_cast<double>(textLines(s).size());
}

void GlCanvas::setCirclePrecision(int segments) {
    precision_ = std::clamp(segments, 4, 256);
}

double GlCanvas::effectiveAlpha(double alpha) const {
    // kCurrentAlpha stands for the value given to setAlpha(). NaN ends up as 0, which the image
    // and text calls take as nothing to draw.
    const double a = alpha == kCurrentAlpha ? alpha_ : alpha;
    return std::isnan(a) ? 0 : std::clamp(a, 0.0, 1.0);
}

const GlImage* GlCanvas::target() {
    if (!started_) return nullptr;
    const GlImage* t = &screen_;
    double w = width_, h = height_;
    if (targetId_ != noImage) {
        const auto it = dynamic_.find(targetId_);
        if (it == dynamic_.end()) {
            // The surface no longer exists, so drawing goes back to the screen.
            targetId_ = noImage;
        } else {
            t = &it->second.image;
            w = it->second.width;
            h = it->second.height;
        }
    }
    if (!t->framebuffer) return nullptr;
    device_.bindTarget(*t);
    // Taken from the texture's real size, not scale_: a surface 800 units wide on 1000 pixels
    // gives 1.25, and keeps it if the screen's pixel scale changes later. vertex() depends on
    // these, so target() has to run before it.
    targetScaleX_ = t->width / w;
    targetScaleY_ = t->height / h;
    return t;
}

GlVertex GlCanvas::vertex(double x, double y, float u, float v, Color c, double alpha) const {
    // Colours are multiplied by alpha here: red 200 at alpha 0.5 is stored as 100, with 128 for
    // the alpha.
    const double a = alpha * 255;
    return {static_cast<float>(x * targetScaleX_),
            static_cast<float>(y * targetScaleY_),
            u,
            v,
            channel(colorRed(c) * alpha),
            channel(colorGreen(c) * alpha),
            channel(colorBlue(c) * alpha),
            channel(a)};
}

void GlCanvas::emit(GLuint texture, const std::vector<GlVertex>& v) {
    device_.triangles(texture, smooth_, blend_, v.data(), v.size());
}

GLuint GlCanvas::whiteTexture(float& u) {
    u = atlas_.whiteUv();
    // Staying on the page the batch already uses lets a shape join it; for any other texture
    // pageOf() answers the first page.
    GLuint t = atlas_.texture(atlas_.pageOf(device_.batchTexture()));
    if (!t) {
        // No page yet: the first placement makes one.
        AtlasSpot none;
        const std::uint8_t clear[4] = {0, 0, 0, 0};
        // One clear pixel is placed just to make the atlas add a page, which brings the white
        // corner with it. If that fails, the texture returned is 0.
        atlas_.place(1, 1, clear, none);
        t = atlas_.texture(0);
    }
    return t;
}

// ============================================================================ off-screen images

ImageId GlCanvas::createSurface(int width, int height) {
    if (!started_ || width < 1 || height < 1 || width > kLargestSurface || height > kLargestSurface)
        return noImage;
    Dynamic d;
    d.width = width;
    d.height = height;
    // Sized in device pixels, at least one each way, while d.width and d.height stay in room units
    // for placing and scaling.
    d.image.width = std::max(1, static_cast<int>(std::lround(width * scale_)));
    d.image.height = std::max(1, static_cast<int>(std::lround(height * scale_)));
    d.image.texture = device_.makeTexture(d.image.width, d.image.height, nullptr);
    if (!d.image.texture || !device_.makeTarget(d.image)) {
        // Either step may have failed, so whatever was made is given back before returning.
        device_.release(d.image);
        return noImage;
    }
    const ImageId id = nextDynamic_++;
    dynamic_.emplace(id, d);
    return id;
}

void GlCanvas::setTarget(ImageId surface) {
    // An unknown id leaves the current target as it was. The binding itself waits for the next
    // target() call.
    if (dynamic_.count(surface)) targetId_ = surface;
}

void GlCanvas::resetTarget() {
    targetId_ = noImage;
}

ImageId GlCanvas::snapshot() {
    if (!started_ || !screen_.framebuffer) return noImage;
    device_.flush();
    Dynamic d;
    // The room's size is kept beside the pixel size, so the copy drawn at scale 1 covers the room
    // whatever the pixel scale.
    d.width = width_;
    d.height = height_;
    d.image.width = screen_.width;
    d.image.height = screen_.height;
    d.image.texture = device_.makeTexture(d.image.width, d.image.height, nullptr);
    if (!d.image.texture || !device_.makeTarget(d.image)) {
        device_.release(d.image);
        return noImage;
    }
    // Source and destination have the same size, so the copy is pixel for pixel and the filter
    // changes nothing.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, screen_.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, d.image.framebuffer);
    glBlitFramebuffer(0, 0, screen_.width, screen_.height, 0, 0, screen_.width, screen_.height,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    device_.unbind();
    const ImageId id = nextDynamic_++;
    dynamic_.emplace(id, d);
    return id;
}

void GlCanvas::freeImage(ImageId id) {
    const auto it = dynamic_.find(id);
    if (it == dynamic_.end()) return;
    // Freeing the surface being drawn into sends later drawing to the screen.
    if (targetId_ == id) targetId_ = noImage;
    device_.release(it->second.image);
    dynamic_.erase(it);
}

bool GlCanvas::imageExists(ImageId id) const {
    return dynamic_.count(id) != 0;
}

}  // namespace tandrel
