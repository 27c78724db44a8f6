/*
 * Keeps the GL state behind the canvas and sends collected triangles to the GPU. start must
 * succeed before anything is drawn, and again after forget. bindTarget then chooses the
 * framebuffer, triangles appends to batch_, and flush draws the batch with the texture, filter and
 * blending remembered beside it. Since flush reads those members and draws into whatever
 * framebuffer is bound, a method that changes them must flush first or put them back.
 */
#include "platform/gl/gl_device.h"

#include <algorithm>
#include <cstddef>

namespace tandrel {

namespace {

// uView holds 2 / width and 2 / height, which maps 0 to -1 and the full size to 1: on a target 200
// wide, x = 50 becomes 50 * 0.01 - 1 = -0.5. y is not flipped, so row 0 of the target is the first
// row of its texture.
const char* const kVertexShader = R"(#version 300 es
uniform vec2 uView;
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = vec4(aPos * uView - 1.0, 0.0, 1.0);
    vUv = aUv;
    vColor = aColor;
}
)";

// Texel and vertex colour are both premultiplied, and so is their product, as the blend functions
// in flush expect. The #version text must stay on the first line of the source, directly after the
// opening bracket.
const char* const kFragmentShader = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 outColor;
void main() {
    outColor = texture(uTexture, vUv) * vColor;
}
)";

GLuint compile(GLenum kind, const char* source, std::string& error) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        // A longer log is cut to fit, and the zeroed array stays a valid string even if GL writes
        // nothing.
        char log[512] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        error = std::string("shader: ") + log;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

std::string GlDevice::start() {
    forget();
    std::string error;
    const GLuint vs = compile(GL_VERTEX_SHADER, kVertexShader, error);
    // Tried only once the vertex shader has compiled, so error keeps the first failure.
    const GLuint fs = vs ? compile(GL_FRAGMENT_SHADER, kFragmentShader, error) : 0;
    if (!fs) {
        if (vs) glDeleteShader(vs);
        return error.empty() ? "cannot make shaders" : error;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // The program still holds both shaders, so this only marks them; GL frees them along with the
    // program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        glDeleteProgram(program);
        return "cannot link the shader program";
    }
    // Set only after a successful link, because started() takes a non-zero program_ as ready.
    program_ = program;
    viewLocation_ = glGetUniformLocation(program_, "uView");
    glUseProgram(program_);
    // A sampler uniform takes a texture unit, not a texture; 0 is the unit that flush binds to.
    glUniform1i(glGetUniformLocation(program_, "uTexture"), 0);

    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &buffer_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    // The vertex array records these pointers together with the buffer bound now, so flush needs
    // only to bind vao_ to restore the layout.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(GlVertex),
                          reinterpret_cast<const void*>(offsetof(GlVertex, x)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(GlVertex),
                          reinterpret_cast<const void*>(offsetof(GlVertex, u)));
    // GL_TRUE scales the bytes to 0 to 1, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(GlVertex),
                          reinterpret_cast<const void*>(offsetof(GlVertex, r)));
    // The new buffer has no storage yet, whatever size one in an earlier context had.
    bufferBytes_ = 0;

    glGenSamplers(2, samplers_);
    for (int i = 0; i < 2; ++i) {
        // A bound sampler overrides the texture's own filter, so one texture can be drawn both
        // ways.
        const GLint filter = i ? GL_LINEAR : GL_NEAREST;
        glSamplerParameteri(samplers_[i], GL_TEXTURE_MIN_FILTER, filter);
        glSamplerParameteri(samplers_[i], GL_TEXTURE_MAG_FILTER, filter);
        glSamplerParameteri(samplers_[i], GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glSamplerParameteri(samplers_[i], GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    GLint most = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &most);
    maxTexture_ = std::max<int>(most, 64);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    blendSent_ = false;
    if (glGetError() != GL_NO_ERROR) {
        forget();
        return "the context refused the canvas's setup";
    }
    return "";
}

// The handles are zeroed without being deleted, since in a new context the same numbers may name
// other objects. The waiting batch goes too, as its texture is lost.
void GlDevice::forget() {
    program_ = vao_ = buffer_ = 0;
    targetChecked_ = false;
    samplers_[0] = samplers_[1] = 0;
    target_ = nullptr;
    texture_ = 0;
    batch_.clear();
    blendSent_ = false;
}

GLuint GlDevice::makeTexture(int width, int height, const std::uint8_t* rgba) {
    // Sizes are checked up front because nothing below asks GL whether the texture was made.
    if (!started() || width < 1 || height < 1 || width > maxTexture_ || height > maxTexture_)
        return 0;
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // No glGetError here nor a framebuffer status check below: in a browser each waits for the
    // GPU process to finish everything sent before it (5 to 13 ms seen in one frame), and an
    // RGBA8 texture within the size limit is always made and always renderable.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    if (rgba) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    } else {
        // A texture's first contents are undefined until written.
        GlImage clearing{t, 0, width, height};
        if (makeTarget(clearing)) {
            // makeTarget has just bound the current target again, so without this line the clear
            // would wipe that instead.
            glBindFramebuffer(GL_FRAMEBUFFER, clearing.framebuffer);
            glViewport(0, 0, width, height);
            glClearColor(0, 0, 0, 0);
            glClear(GL_COLOR_BUFFER_BIT);
            // Deleting the bound framebuffer resets the binding to 0, so the current target and
            // its viewport have to be restored for the batch still waiting.
            glDeleteFramebuffers(1, &clearing.framebuffer);
            if (target_) {
                glBindFramebuffer(GL_FRAMEBUFFER, target_->framebuffer);
                glViewport(0, 0, target_->width, target_->height);
            }
        }
    }
    // The batch's texture stays bound on unit 0 between flushes; it is rebound at each draw.
    return t;
}

// rgba holds width * height * 4 bytes, with no gaps between rows.
void GlDevice::upload(GLuint texture, int x, int y, int width, int height,
                      const std::uint8_t* rgba) {
    if (!started() || !texture) return;
    // No flush even for the batch's own texture: its vertices use other parts of it, and
    // they are drawn after this upload in any case.
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

bool GlDevice::makeTarget(GlImage& image) {
    if (!started() || !image.texture) return false;
    // An image keeps its first framebuffer, so asking again is harmless.
    if (image.framebuffer) return true;
    GLuint f = 0;
    glGenFramebuffers(1, &f);
    glBindFramebuffer(GL_FRAMEBUFFER, f);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, image.texture, 0);
    // The first one is checked, at start: a driver that cannot draw into RGBA8 textures cannot
    // draw this canvas at all.
    bool ok = true;
    if (!targetChecked_) {
        ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        // Only success is remembered; after a failure the next image is checked again.
        targetChecked_ = ok;
    }
    // flush does not bind a framebuffer itself, so a waiting batch would otherwise land in the new
    // image.
    glBindFramebuffer(GL_FRAMEBUFFER, target_ ? target_->framebuffer : 0);
    if (!ok) {
        glDeleteFramebuffers(1, &f);
        return false;
    }
    image.framebuffer = f;
    return true;
}

void GlDevice::release(GlImage& image) {
    // Waiting triangles are drawn while the image still exists, and the pointer is dropped before
    // the image is emptied below.
    if (target_ == &image) {
        flush();
        target_ = nullptr;
    }
    // The batch may still draw from this texture, so it has to go out before the texture is
    // deleted.
    if (texture_ == image.texture) flush();
    if (started()) {
        if (image.framebuffer) glDeleteFramebuffers(1, &image.framebuffer);
        if (image.texture) glDeleteTextures(1, &image.texture);
    }
    // With its handles at zero, a second release deletes nothing.
    image = GlImage{};
}

void GlDevice::bindTarget(const GlImage& target) {
    // Targets are told apart by address and the pointer is kept, so an image must not move or go
    // away while it is the target.
    if (target_ == &target) return;
    // Must come before target_ changes: flush takes the view size from target_ and draws into the
    // framebuffer still bound.
    flush();
    target_ = &target;
    if (!started()) return;
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, target.width, target.height);
}

// Calls are joined end to end in one batch, so n must be a multiple of three; a stray vertex would
// shift the triangles after it.
void GlDevice::triangles(GLuint texture, bool smooth, Blend blend, const GlVertex* v,
                         std::size_t n) {
    if (!started() || !target_ || !texture || n == 0) return;
    // Sent before the members below are overwritten, as flush draws the old batch with them.
    if (!batch_.empty() && (texture != texture_ || smooth != smooth_ || blend != blend_)) flush();
    texture_ = texture;
    smooth_ = smooth;
    blend_ = blend;
    batch_.insert(batch_.end(), v, v + n);
}

void GlDevice::clear(float r, float g, float b, float a) {
    // Earlier triangles must be drawn before the clear, or they would appear on top of it.
    flush();
    if (!started() || !target_) return;
    glClearColor(r, g, b, a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlDevice::flush() {
    // Without a program or target the vertices are dropped, not saved for a later one.
    if (batch_.empty() || !started() || !target_) {
        batch_.clear();
        return;
    }
    // blendSent_ is false after start, when sentBlend_ says nothing about this context, so the
    // first flush sends the function in any case.
    if (!blendSent_ || sentBlend_ != blend_) {
        // Premultiplied colour throughout; adding saturates as the Cairo canvas's ADD does.
        if (blend_ == Blend::add)
            glBlendFunc(GL_ONE, GL_ONE);
        else
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        sentBlend_ = blend_;
        blendSent_ = true;
    }
    glUseProgram(program_);
    glBindVertexArray(vao_);
    glUniform2f(viewLocation_, 2.0f / static_cast<float>(target_->width),
                2.0f / static_cast<float>(target_->height));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glBindSampler(0, samplers_[smooth_ ? 1 : 0]);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    const std::size_t bytes = batch_.size() * sizeof(GlVertex);
    // Orphaned each time, so the driver never waits for the previous draw to finish with it.
    if (bytes > bufferBytes_) bufferBytes_ = std::max<std::size_t>(bytes, 1 << 16);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bufferBytes_), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), batch_.data());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch_.size()));
    ++drawCalls_;
    batch_.clear();
}

// Reading resets the count, so each call gives the draws since the previous one.
int GlDevice::takeDrawCalls() {
    const int n = drawCalls_;
    drawCalls_ = 0;
    return n;
}

}  // namespace tandrel
