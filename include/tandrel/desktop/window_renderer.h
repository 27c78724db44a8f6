#pragma once
/// @file
/// How a desktop window draws: on the GPU or with Cairo.

namespace tandrel {

/// How the window draws.
enum class WindowRenderer {
    /// On the GPU, and with Cairo where no OpenGL ES 3.0 context can be had or where the driver
    /// draws it in software, which costs several times Cairo's CPU and memory (the default).
    automatic,
    /// On the GPU even where the driver draws in software; Cairo only without a context.
    gl,
    /// With Cairo on purpose, never the GPU.
    cairo,
};

}  // namespace tandrel
