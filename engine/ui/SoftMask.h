// A soft-edged mask: children's alpha is multiplied by the alpha of a mask texture stretched over
// this object's rect (a sprite with feathered edges, or any texture). Without a texture the rect's
// edges fade over `falloff` units.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

class SoftMask : public Behaviour {
public:
    const std::shared_ptr<Texture>& maskTexture() const { return texture_; }
    void SetMaskTexture(std::shared_ptr<Texture> t) { texture_ = std::move(t); }
    void SetMaskSprite(const std::shared_ptr<Sprite>& s) { texture_ = s ? s->texture() : nullptr; }
    float falloff() const { return falloff_; }
    void SetFalloff(float units);
    // The texture the renderer samples: the mask texture, or a made fade of the rect's edges.
    std::shared_ptr<const Texture> EffectiveTexture(const glm::vec2& rectSize);
    const char* TypeName() const override { return "SoftMask"; }

private:
    std::shared_ptr<Texture> texture_;
    float falloff_ = 16.0f;
    std::shared_ptr<Texture2D> generated_;
    glm::vec2 generatedFor_{0.0f};
};

} // namespace engine
