// Materials: a built-in shader with its property values (colours, floats, textures with scale and
// offset), a render queue and a blend mode. Renderers share them through shared_ptr.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Shader.h"

namespace engine {

class Material {
public:
    explicit Material(const Shader& shader, std::string name = "Material");
    // A material of the named built-in shader; falls back to "Unlit/Color" for an unknown name.
    static std::shared_ptr<Material> Create(std::string_view shaderName, std::string name = "Material");
    // Copies the shader and every property.
    std::shared_ptr<Material> Clone() const;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const Shader& shader() const { return *shader_; }
    void SetShader(const Shader& shader);

    // "_Color".
    Color color() const { return GetColor("_Color"); }
    void SetColor(const Color& c) { SetColor("_Color", c); }
    // "_MainTex".
    std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> t) { SetTexture("_MainTex", std::move(t)); }
    // Scale (x, y) and offset (z, w) of "_MainTex".
    glm::vec4 mainTextureST() const {
        return properties_.HasProperty("_MainTex_ST") ? GetVector("_MainTex_ST") : glm::vec4(1, 1, 0, 0);
    }
    void SetMainTextureScaleOffset(const glm::vec2& scale, const glm::vec2& offset) {
        SetVector("_MainTex_ST", {scale, offset});
    }

    void SetColor(const std::string& name, const Color& c) { properties_.SetColor(name, c); }
    void SetVector(const std::string& name, const glm::vec4& v) { properties_.SetVector(name, v); }
    void SetFloat(const std::string& name, float v) { properties_.SetFloat(name, v); }
    void SetTexture(const std::string& name, std::shared_ptr<Texture> t) {
        properties_.SetTexture(name, std::move(t));
    }
    Color GetColor(const std::string& name) const { return properties_.GetColor(name); }
    glm::vec4 GetVector(const std::string& name) const { return properties_.GetVector(name); }
    float GetFloat(const std::string& name) const { return properties_.GetFloat(name); }
    std::shared_ptr<Texture> GetTexture(const std::string& name) const;
    bool HasProperty(const std::string& name) const { return properties_.HasProperty(name); }
    const MaterialPropertyBlock& properties() const { return properties_; }

    int32_t renderQueue() const { return renderQueue_; }
    void SetRenderQueue(int32_t queue) { renderQueue_ = queue; }
    BlendMode blend() const { return blend_; }
    void SetBlend(BlendMode blend) { blend_ = blend; }
    bool transparent() const { return blend_ != BlendMode::Opaque || renderQueue_ >= 2500; }

    // The shader variant's keywords switched on, in the order they were first enabled.
    const std::vector<std::string>& shaderKeywords() const { return keywords_; }
    void EnableKeyword(const std::string& keyword);
    void DisableKeyword(const std::string& keyword);
    bool IsKeywordEnabled(const std::string& keyword) const;

private:
    const Shader* shader_;
    std::string name_;
    MaterialPropertyBlock properties_;
    int32_t renderQueue_;
    BlendMode blend_;
    std::vector<std::string> keywords_;
};

} // namespace engine
