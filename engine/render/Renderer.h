// The base of everything drawn in the scene: the materials (one per submesh, several allowed), a
// property block, sorting order, layer filtering through the object's layer, and the draws it adds
// to a camera's pass. Renderers register with the render system while enabled.
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/RenderFrame.h"

namespace engine {

// What a renderer needs to know about the camera it draws for.
struct DrawContext {
    glm::vec3 cameraPosition{0.0f};
    glm::vec3 cameraForward{0.0f, 0.0f, 1.0f};
    glm::mat4 view{1.0f};
};

// Whether a renderer's object throws a shadow. No pass draws shadows yet; the switch is what the
// objects and prefabs choose, kept for the pass that will read it.
enum class ShadowCastingMode { Off, On };

class Renderer : public Behaviour {
public:
    ~Renderer() override;

    // The first material; "sharedMaterial" in the sense that it is not copied.
    std::shared_ptr<Material> sharedMaterial() const {
        return materials_.empty() ? nullptr : materials_.front();
    }
    void SetSharedMaterial(std::shared_ptr<Material> m);
    // The renderer's own copy of the first material, made on first use.
    std::shared_ptr<Material> material();
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
        materials_ = std::move(materials);
    }

    void SetPropertyBlock(const MaterialPropertyBlock& block);
    // Copies the block into `out` (empty when none is set).
    void GetPropertyBlock(MaterialPropertyBlock& out) const;
    bool HasPropertyBlock() const { return block_ != nullptr; }

    int32_t sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int32_t order) { sortingOrder_ = order; }
    ShadowCastingMode shadowCastingMode() const { return shadowCastingMode_; }
    void SetShadowCastingMode(ShadowCastingMode mode) { shadowCastingMode_ = mode; }
    // World bounds.
    virtual Bounds bounds() const { return {}; }

    // Appends this renderer's draws for one camera.
    virtual void CollectDraws(const DrawContext& ctx, std::vector<DrawCall>& out) = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // One draw of a submesh with a material, filled with what every renderer shares.
    DrawCall MakeDraw(const std::shared_ptr<const Mesh>& mesh, int32_t submesh,
                      const std::shared_ptr<Material>& material, const glm::mat4& model,
                      const DrawContext& ctx) const;

private:
    std::vector<std::shared_ptr<Material>> materials_;
    bool ownsFirstMaterial_ = false;
    std::shared_ptr<const MaterialPropertyBlock> block_;
    int32_t sortingOrder_ = 0;
    ShadowCastingMode shadowCastingMode_ = ShadowCastingMode::On;
    bool registered_ = false;
};

} // namespace engine
