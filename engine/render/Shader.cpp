/*
 * Holds the fixed table of built-in shaders and looks them up by name or by enum value. The table
 * is built on first use and lives until the program ends, so returned pointers and references can
 * be kept.
 */
#include "engine/render/Shader.h"

#include <array>

namespace engine {
namespace {
const std::array<Shader, 8>& Table() {
    static const std::array<Shader, 8> shaders{
        Shader("Unlit/Color", BuiltinShader::UnlitColor, BlendMode::Opaque),
        Shader("Unlit/Texture", BuiltinShader::UnlitTexture, BlendMode::Opaque),
        Shader("Lit", BuiltinShader::Lit, BlendMode::Opaque),
        Shader("UI/Default", BuiltinShader::UI, BlendMode::Alpha),
        Shader("Particles/Unlit", BuiltinShader::Particles, BlendMode::Alpha),
        Shader("Custom/GreyBlend", BuiltinShader::GreyBlend, BlendMode::Opaque),
        Shader("Custom/Island", BuiltinShader::Island, BlendMode::Opaque),
        Shader("Custom/SpriteGradient", BuiltinShader::SpriteGradient, BlendMode::Alpha),
    };
    return shaders;
}
} // namespace

std::span<const Shader> Shader::All() { return Table(); }

const Shader* Shader::Find(std::string_view name) {
    for (const Shader& s : Table())
        if (s.name() == name) return &s;
    return nullptr;
}

const Shader& Shader::Get(BuiltinShader which) {
    // The enum value is the index, so the table must keep the order of BuiltinShader: Lit is 2 and
    // finds the third entry.
    return Table()[static_cast<size_t>(which)];
}

} // namespace engine
