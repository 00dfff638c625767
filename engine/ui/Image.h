// Images: a sprite drawn simple (stretched, optionally keeping its aspect), sliced (nine-slice by
// the sprite's border), tiled (as simple), or filled (horizontal, vertical or radial by an amount).
#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // Fill origins: Horizontal Left 0 / Right 1; Vertical Bottom 0 / Top 1; radial Bottom 0, Right 1,
    // Top 2, Left 3 (Radial90: BottomLeft 0, TopLeft 1, TopRight 2, BottomRight 3).

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> s);
    Type type() const { return type_; }
    void SetType(Type t);
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m);
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float a);
    int32_t fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int32_t o);
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool cw);
    bool fillCenter() const { return fillCenter_; }
    void SetFillCenter(bool on);
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool on);
    float pixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
    void SetPixelsPerUnitMultiplier(float m);
    // Sizes the rect to the sprite's pixels.
    void SetNativeSize();

    std::shared_ptr<const Texture> mainTexture() const override;
    bool Raycast(const glm::vec2& screenPoint, const Camera* eventCamera) const override;
    const char* TypeName() const override { return "Image"; }

protected:
    void OnPopulateMesh(UIMesh& mesh) override;

private:
    void Simple(UIMesh& mesh, const Rect& r) const;
    void Sliced(UIMesh& mesh, const Rect& r) const;
    void Filled(UIMesh& mesh, const Rect& r) const;

    std::shared_ptr<Sprite> sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1.0f;
    int32_t fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool fillCenter_ = true;
    bool preserveAspect_ = false;
    float pixelsPerUnitMultiplier_ = 1.0f;
};

} // namespace engine
