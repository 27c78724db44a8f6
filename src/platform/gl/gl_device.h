#pragma once
// The GL objects of the GPU canvas (placeholder).
#include <GLES3/gl3.h>

namespace tandrel {
class GlDevice {};
}  // namespace tandrel
