// GLSL sources of the built-in shaders and of the blits the pipeline uses (copy, the fast
// approximate anti-aliasing pass and the three stages of bloom).
#pragma once

#include "engine/render/Shader.h"

namespace engine {

struct GLShaderSource {
    const char* vertex;
    const char* fragment;
};

GLShaderSource BuiltinShaderSource(BuiltinShader which);
GLShaderSource BlitShaderSource(bool fxaa);

enum class BloomStage { Prefilter, Blur, Composite };
GLShaderSource BloomShaderSource(BloomStage stage);

} // namespace engine
