// Draws a sprite in the scene: a quad of the sprite's size in units (its pixels over pixels per
// unit) around its pivot, tinted by a colour and optionally flipped.
#pragma once

#include <memory>

#include "engine/render/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    SpriteRenderer();
    const char* TypeName() const override { return "SpriteRenderer"; }

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    const Color& color() const { return color_; }
    void SetColor(const Color& c);
    bool flipX() const { return flipX_; }
    void SetFlipX(bool on);
    bool flipY() const { return flipY_; }
    void SetFlipY(bool on);

    Bounds bounds() const override;
    void CollectDraws(const DrawContext& ctx, std::vector<DrawCall>& out) override;

private:
    void Rebuild();

    std::shared_ptr<Sprite> sprite_;
    Color color_ = Color::white();
    bool flipX_ = false;
    bool flipY_ = false;
    bool dirty_ = true;
    std::shared_ptr<Mesh> mesh_ = std::make_shared<Mesh>("Sprite");
};

} // namespace engine
