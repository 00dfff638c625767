// GLSL sources of the built-in shaders and of the blits the pipeline uses (copy and the fast
// approximate anti-aliasing pass).
#pragma once

#include "engine/render/Shader.h"

namespace engine {

struct GLShaderSource {
    const char* vertex;
    const char* fragment;
};

GLShaderSource BuiltinShaderSource(BuiltinShader which);
GLShaderSource BlitShaderSource(bool fxaa);

} // namespace engine
