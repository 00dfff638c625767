// Shaders by name: the built-in programs and what the renderer needs to know of each (blending,
// depth writing, lighting). The GL sources live with the GL backend.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class RenderTexture;

enum class BlendMode { Opaque, Alpha, Additive };

enum class BuiltinShader {
    UnlitColor,   // "Unlit/Color": the colour alone
    UnlitTexture, // "Unlit/Texture": texture times colour
    Lit,          // "Lit": ambient plus one directional light
    UI,           // "UI/Default": vertex colour, texture, clipping and masks
    Particles,    // "Particles/Unlit": vertex colour times texture, blended
    GreyBlend,    // "Custom/GreyBlend": blends the texture from grey to full colour by _Blend
    Island,       // "Custom/Island": lit vertex colours, grey where not yet built, with emission
    SpriteGradient, // "Custom/SpriteGradient": texture times a gradient from _BottomColor to _TopColor,
                    // with a dither of _DitherAmount2 against banding
};

class Shader {
public:
    // A built-in shader by its name; null for an unknown name.
    static const Shader* Find(std::string_view name);
    static const Shader& Get(BuiltinShader which);
    // Every built-in shader, in the order of BuiltinShader.
    static std::span<const Shader> All();
    // Textures every material can find by name, for the running player (null clears one).
    static void SetGlobalTexture(const std::string& name, std::shared_ptr<RenderTexture> texture);
    static std::shared_ptr<RenderTexture> GetGlobalTexture(const std::string& name);

    const std::string& name() const { return name_; }
    BuiltinShader builtin() const { return builtin_; }
    BlendMode defaultBlend() const { return blend_; }
    bool lit() const {
        return builtin_ == BuiltinShader::Lit || builtin_ == BuiltinShader::GreyBlend ||
               builtin_ == BuiltinShader::Island;
    }
    // Render queue: 2000 geometry, 3000 transparent.
    int32_t defaultQueue() const { return blend_ == BlendMode::Opaque ? 2000 : 3000; }

    Shader(std::string name, BuiltinShader builtin, BlendMode blend)
        : name_(std::move(name)), builtin_(builtin), blend_(blend) {}

private:
    std::string name_;
    BuiltinShader builtin_;
    BlendMode blend_;
};

} // namespace engine
