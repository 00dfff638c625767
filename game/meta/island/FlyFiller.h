// One nut piece that flies from the build button into the island, and the pool all pieces share:
// made on the first piece from the packed "IslandFlyFiller.prefab", emptied before every level.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/framework/core/Singleton.h"
#include "game/framework/util/CloneObjectPool.h"

namespace game {

class FlyFiller : public engine::Behaviour {
public:
    static constexpr int32_t POOL_CAPACITY = 64;

    engine::Ref<engine::MeshRenderer> m_NormalMeshRenderer;

    // A piece from the pool under the parent, coloured and active; null when the asset is missing.
    static FlyFiller* Get(engine::Transform* parent, const std::shared_ptr<engine::Material>& material);
    // Back to the pool, or destroyed when the pool is gone.
    void Release();
    // Clears and forgets the pool and lets go of the asset; the next Get builds a new one.
    static void Dispose();
    static void SetMeshRendererColor(engine::MeshRenderer* renderer, const std::shared_ptr<engine::Material>& material);
    void SetColor(const std::shared_ptr<engine::Material>& material);
    static bool PoolHasActive();

    const char* TypeName() const override { return "FlyFiller"; }
    static void RegisterType();
};

// What all pieces share for the run: the template, its pool and the property block.
class FlyFillerPool : public Singleton<FlyFillerPool> {
public:
    CloneObjectPool* Pool() const { return pool_.get(); }

private:
    friend class Singleton<FlyFillerPool>;
    friend class FlyFiller;
    FlyFillerPool() = default;

    std::shared_ptr<engine::Prefab> template_;
    std::unique_ptr<CloneObjectPool> pool_;
};

} // namespace game
