// The base of every drawn UI element (Image, RawImage, Text): colour, material, raycast target,
// the mesh built from its rect when something changed and then passed through the object's mesh
// effects, the colour cross-fade the selectables' transitions use, and the raycast test.
#pragma once

#include <memory>

#include "engine/anim/IColorTarget.h"
#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIMesh.h"

namespace engine {

class Canvas;
class Camera;

class Graphic : public Behaviour, public IColorTarget {
public:
    Graphic();
    ~Graphic() override;

    const Color& color() const { return color_; }
    void SetColor(const Color& c);
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }
    const std::shared_ptr<Material>& material() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> m) { material_ = m ? std::move(m) : DefaultMaterial(); }
    static const std::shared_ptr<Material>& DefaultMaterial();

    RectTransform* rectTransform() const;
    // The nearest canvas above (or on) this object.
    Canvas* canvas() const;
    virtual std::shared_ptr<const Texture> mainTexture() const { return nullptr; }

    // Colour and alpha drawn on top of `color`, moved towards a target over time by CrossFade*.
    const Color& crossFadeColor() const { return fade_; }
    void CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

    void SetVerticesDirty() { dirty_ = true; }
    void SetAllDirty() { dirty_ = true; }
    // Rebuilds the mesh if anything changed, then returns it (null when nothing is drawn).
    const std::shared_ptr<Mesh>& GetMesh();
    // The colour the graphic draws with: colour times the cross-fade.
    Color drawColor() const { return color_ * fade_; }
    // The colour the renderer multiplies the mesh with.
    virtual Color tintColor() const { return drawColor(); }

    // Whether the screen point hits this graphic's rect, seen through `eventCamera` (null: overlay).
    virtual bool Raycast(const glm::vec2& screenPoint, const Camera* eventCamera) const;

    void Update() override;
    void OnEnable() override { dirty_ = true; }

    glm::vec4 AnimatedColor() const override { return color_.ToVec4(); }
    void SetAnimatedColor(const glm::vec4& c) override { SetColor(Color(c)); }

protected:
    // Fills the vertices in the rect transform's own space; the default is the rect as one quad.
    // The mesh effects on the object (BaseMeshEffect) then change them.
    virtual void OnPopulateMesh(UIMesh& mesh);
    // True when something the mesh depends on besides the rect changed (texts, sprites).
    virtual bool NeedsRebuild() { return false; }

private:
    Color color_ = Color::white();
    bool raycastTarget_ = true;
    std::shared_ptr<Material> material_;
    std::shared_ptr<Mesh> mesh_;
    Rect builtRect_{};
    bool dirty_ = true;
    Color fade_ = Color::white();
    Color fadeFrom_ = Color::white();
    Color fadeTo_ = Color::white();
    float fadeDuration_ = 0.0f;
    float fadeElapsed_ = 0.0f;
    bool fadeUnscaled_ = false;
    bool fading_ = false;
};

} // namespace engine
