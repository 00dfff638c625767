// Sprites: a rectangle of a texture with a border for nine-slicing, a pivot and pixels per unit.
#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/Texture.h"

namespace engine {

class Sprite {
public:
    // rect in texture pixels (x, y from the bottom left, width, height); border left, bottom, right, top.
    Sprite(std::shared_ptr<Texture> texture, const glm::vec4& rect, const glm::vec2& pivot = {0.5f, 0.5f},
           float pixelsPerUnit = 100.0f, const glm::vec4& border = glm::vec4(0.0f),
           std::string name = "Sprite");
    // The whole texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture,
                                          const glm::vec4& border = glm::vec4(0.0f));

    const std::string& name() const { return name_; }
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    const glm::vec4& rect() const { return rect_; }
    const glm::vec4& border() const { return border_; }
    const glm::vec2& pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // The rect as 0..1 texture coordinates: min u, min v, max u, max v.
    glm::vec4 uvRect() const;

private:
    std::shared_ptr<Texture> texture_;
    glm::vec4 rect_;
    glm::vec2 pivot_;
    float pixelsPerUnit_;
    glm::vec4 border_;
    std::string name_;
};

} // namespace engine
