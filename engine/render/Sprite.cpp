/*
 * Builds sprites over a texture rectangle and turns that rectangle into texture coordinates. A
 * pixels-per-unit value of zero or below becomes 100, so later divisions by it hold.
 */
#include "engine/render/Sprite.h"

namespace engine {

Sprite::Sprite(std::shared_ptr<Texture> texture, const glm::vec4& rect, const glm::vec2& pivot,
               float pixelsPerUnit, const glm::vec4& border, std::string name)
    : texture_(std::move(texture)), rect_(rect), pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f), border_(border), name_(std::move(name)) {}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, const glm::vec4& border) {
    const glm::vec4 rect(0, 0, texture ? texture->width() : 1, texture ? texture->height() : 1);
    // The name must be read before the texture is moved from below.
    std::string name = texture ? texture->name() : "Sprite";
    return std::make_shared<Sprite>(std::move(texture), rect, glm::vec2(0.5f), 100.0f, border,
                                    std::move(name));
}

glm::vec4 Sprite::uvRect() const {
    if (!texture_ || texture_->width() == 0 || texture_->height() == 0) return {0, 0, 1, 1};
    const float w = static_cast<float>(texture_->width()), h = static_cast<float>(texture_->height());
    // On a 64 x 32 texture, rect (16, 8, 32, 16) gives (0.25, 0.25, 0.75, 0.75).
    return {rect_.x / w, rect_.y / h, (rect_.x + rect_.z) / w, (rect_.y + rect_.w) / h};
}

} // namespace engine
