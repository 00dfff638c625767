/*
 * Keeps a material's shader, property values, queue, blend mode and keywords, taking queue and
 * blend from the shader until they are set. The shader is held by plain pointer and must outlive
 * the material.
 */
#include "engine/render/Material.h"

#include <algorithm>

namespace engine {

Material::Material(const Shader& shader, std::string name)
    : shader_(&shader), name_(std::move(name)), renderQueue_(shader.defaultQueue()),
      blend_(shader.defaultBlend()) {
    // Shaders multiply by _Color, so white leaves their result unchanged.
    properties_.SetColor("_Color", Color::white());
}

std::shared_ptr<Material> Material::Create(std::string_view shaderName, std::string name) {
    const Shader* shader = Shader::Find(shaderName);
    return std::make_shared<Material>(shader != nullptr ? *shader : Shader::Get(BuiltinShader::UnlitColor),
                                      std::move(name));
}

std::shared_ptr<Material> Material::Clone() const {
    // The constructor applies the shader's defaults, so the copied values must follow it.
    auto copy = std::make_shared<Material>(*shader_, name_);
    copy->properties_ = properties_;
    copy->renderQueue_ = renderQueue_;
    copy->blend_ = blend_;
    copy->keywords_ = keywords_;
    return copy;
}

void Material::EnableKeyword(const std::string& keyword) {
    if (!IsKeywordEnabled(keyword)) keywords_.push_back(keyword);
}

void Material::DisableKeyword(const std::string& keyword) {
    std::erase(keywords_, keyword);
}

bool Material::IsKeywordEnabled(const std::string& keyword) const {
    return std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end();
}

// Replaces any custom queue and blend mode, so set those afterwards; properties and keywords stay.
void Material::SetShader(const Shader& shader) {
    shader_ = &shader;
    renderQueue_ = shader.defaultQueue();
    blend_ = shader.defaultBlend();
}

std::shared_ptr<Texture> Material::GetTexture(const std::string& name) const {
    auto it = properties_.textures().find(name);
    return it == properties_.textures().end() ? nullptr : it->second;
}

} // namespace engine
