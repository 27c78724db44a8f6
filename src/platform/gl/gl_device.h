#pragma once
// The GL objects under the GPU canvas: one shader program, one streamed vertex buffer, two
// samplers, and the batch. Vertices collect until the texture, the blending, the filtering or
// the target changes, then go to the GPU in one draw call.

#include <GLES3/gl3.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tandrel/runtime/canvas.h"

namespace tandrel {

// Positions in device pixels of the target, texture coordinates 0 to 1 from the texture's
// first row, and a premultiplied colour that multiplies the texel.
struct GlVertex {
    float x, y, u, v;
    std::uint8_t r, g, b, a;
};

// A texture and, once drawn into, its framebuffer.
struct GlImage {
    GLuint texture = 0;
    GLuint framebuffer = 0;
    int width = 0, height = 0;  ///< in device pixels
};

class GlDevice {
  public:
    // Makes the program and buffers in the current context; "" or what failed.
    std::string start();
    // Forgets every object, as a lost context took them.
    void forget();
    bool started() const { return program_ != 0; }
    int maxTextureSize() const { return maxTexture_; }

    // An RGBA texture; pixels may be null (then cleared to transparent). 0 when GL refuses.
    GLuint makeTexture(int width, int height, const std::uint8_t* rgba);
    void upload(GLuint texture, int x, int y, int width, int height, const std::uint8_t* rgba);
    // Gives an image a framebuffer to draw into; false when GL refuses.
    bool makeTarget(GlImage& image);
    void release(GlImage& image);

    // Where drawing goes: an image's framebuffer.
    void bindTarget(const GlImage& target);
    const GlImage* target() const { return target_; }
    // Someone else bound a framebuffer: the next bindTarget binds again.
    void unbind() {
        flush();
        target_ = nullptr;
    }
    // Triangles (three vertices each) from a texture.
    void triangles(GLuint texture, bool smooth, Blend blend, const GlVertex* v, std::size_t n);
    // The texture of the batch being collected (0 for none): shapes draw from its white corner
    // so as not to end the batch.
    GLuint batchTexture() const { return texture_; }
    // Fills the target, whatever the blending.
    void clear(float r, float g, float b, float a);
    void flush();
    int takeDrawCalls();

  private:
    GLuint program_ = 0, vao_ = 0, buffer_ = 0;
    GLuint samplers_[2] = {0, 0};  ///< nearest, linear
    GLint viewLocation_ = -1;
    int maxTexture_ = 2048;
    std::size_t bufferBytes_ = 0;
    const GlImage* target_ = nullptr;
    GLuint texture_ = 0;
    bool smooth_ = true;
    Blend blend_ = Blend::normal;
    bool blendSent_ = false;
    Blend sentBlend_ = Blend::normal;
    std::vector<GlVertex> batch_;
    int drawCalls_ = 0;
    bool targetChecked_ = false;  ///< a framebuffer of this context was found complete
};

}  // namespace tandrel
