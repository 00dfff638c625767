// Per-renderer overrides of material properties (colours, vectors, floats, textures) by name, so
// many renderers share one material and still differ.
#pragma once

#include <map>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/Color.h"
#include "engine/render/Texture.h"

namespace engine {

// Values live in three maps by kind. Colours are stored as vectors, so SetColor and SetVector with
// the same name overwrite each other, while a float or a texture of that name is kept beside them.
class MaterialPropertyBlock {
public:
    void SetColor(const std::string& name, const Color& c) { vectors_[name] = c.ToVec4(); }
    void SetVector(const std::string& name, const glm::vec4& v) { vectors_[name] = v; }
    void SetFloat(const std::string& name, float v) { floats_[name] = v; }
    void SetTexture(const std::string& name, std::shared_ptr<Texture> t) { textures_[name] = std::move(t); }
    Color GetColor(const std::string& name) const { return Color(GetVector(name)); }
    // An unset name reads as all zeros, here and through GetColor, just like a value set to zero;
    // HasProperty tells the two apart.
    glm::vec4 GetVector(const std::string& name) const {
        auto it = vectors_.find(name);
        return it == vectors_.end() ? glm::vec4(0.0f) : it->second;
    }
    float GetFloat(const std::string& name) const {
        auto it = floats_.find(name);
        return it == floats_.end() ? 0.0f : it->second;
    }
    // Looks at keys and not values, so a texture set to null still counts as a property and keeps
    // isEmpty() false.
    bool HasProperty(const std::string& name) const {
        return vectors_.count(name) != 0 || floats_.count(name) != 0 || textures_.count(name) != 0;
    }
    bool isEmpty() const { return vectors_.empty() && floats_.empty() && textures_.empty(); }
    void Clear() {
        vectors_.clear();
        floats_.clear();
        textures_.clear();
    }

    // These return the live maps, not copies, so later setters and Clear() show through a held
    // reference.
    const std::map<std::string, glm::vec4>& vectors() const { return vectors_; }
    const std::map<std::string, float>& floats() const { return floats_; }
    const std::map<std::string, std::shared_ptr<Texture>>& textures() const { return textures_; }

private:
    std::map<std::string, glm::vec4> vectors_;
    std::map<std::string, float> floats_;
    std::map<std::string, std::shared_ptr<Texture>> textures_;
};

} // namespace engine
