/*
 * Hands out and takes back the flying pieces through one shared pool. The first Get loads the
 * prefab and builds the pool; each piece is then coloured before it is switched on, and Release
 * returns it. Dispose drops pool and prefab together, after which Release destroys pieces still
 * out instead of recycling them.
 */
#include "game/meta/island/FlyFiller.h"

#include "engine/assets/TypeRegistration.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "game/assetbundles/load/LocalAssetBundleMgr.h"
#include "game/assetbundles/settings/LocalAssetKeys.h"
#include "game/framework/log/LogUtil.h"

namespace game {

namespace {

engine::MaterialPropertyBlock& SharedBlock() {
    static engine::MaterialPropertyBlock block;
    return block;
}

} // namespace

FlyFiller* FlyFiller::Get(engine::Transform* parent, const std::shared_ptr<engine::Material>& material) {
    FlyFillerPool& shared = FlyFillerPool::Instance();
    if (!shared.pool_) {
        std::shared_ptr<engine::Prefab> prefab = LocalAssetBundleMgr::LoadAssetSync<engine::Prefab>(LocalAssetKeys::IslandFlyFiller);
        if (!prefab) {
            LogUtil::LogError("Load " + LocalAssetKeys::IslandFlyFiller.name + " Fail", LogModule::Island);
            return nullptr;
        }
        // The template is stored first because the pool is given only a raw pointer to it;
        // template_ keeps the prefab alive.
        shared.template_ = std::move(prefab);
        shared.pool_ = std::make_unique<CloneObjectPool>(shared.template_.get(), POOL_CAPACITY);
    }
    engine::GameObject* obj = shared.pool_->Get(parent);
    FlyFiller* piece = obj != nullptr ? obj->GetComponent<FlyFiller>() : nullptr;
    if (piece == nullptr) {
        // An object without the FlyFiller component is of no use to callers, so it is destroyed
        // rather than left out of the pool with no owner.
        if (obj != nullptr) engine::Destroy(obj);
        return nullptr;
    }
    SetMeshRendererColor(piece->m_NormalMeshRenderer.Get(), material);
    obj->SetActive(true);
    return piece;
}

void FlyFiller::Release() {
    CloneObjectPool* pool = FlyFillerPool::HasInstance() ? FlyFillerPool::Instance().Pool() : nullptr;
    if (pool == nullptr) {
        engine::Destroy(gameObject());
        return;
    }
    // An inactive piece counts as already returned, so a second Release does not recycle it twice.
    if (!gameObject()->activeSelf()) return;
    pool->Recycle(gameObject());
    gameObject()->SetActive(false);
}

void FlyFiller::Dispose() {
    if (!FlyFillerPool::HasInstance()) return;
    FlyFillerPool& shared = FlyFillerPool::Instance();
    // Noted before the reset, so the asset is released once per successful load and a repeated
    // Dispose releases nothing.
    const bool loaded = static_cast<bool>(shared.template_);
    // The pool goes before the template its raw pointer refers to.
    if (shared.pool_) shared.pool_->Clear();
    shared.pool_.reset();
    shared.template_.reset();
    if (loaded) LocalAssetBundleMgr::ReleaseAsset(LocalAssetKeys::IslandFlyFiller.key);
}

void FlyFiller::SetMeshRendererColor(engine::MeshRenderer* renderer, const std::shared_ptr<engine::Material>& material) {
    if (renderer == nullptr || !material) return;
    engine::MaterialPropertyBlock& block = SharedBlock();
    // The renderer's own property values are read out before the material swap and put back after
    // it. The block is shared by all calls, so it holds nothing between them.
    renderer->GetPropertyBlock(block);
    renderer->SetSharedMaterials({material});
    renderer->SetPropertyBlock(block);
}

void FlyFiller::SetColor(const std::shared_ptr<engine::Material>& material) {
    SetMeshRendererColor(m_NormalMeshRenderer.Get(), material);
}

bool FlyFiller::PoolHasActive() {
    const CloneObjectPool* pool = FlyFillerPool::HasInstance() ? FlyFillerPool::Instance().Pool() : nullptr;
    return pool != nullptr && pool->CountActive() > 0;
}

void FlyFiller::RegisterType() {
    engine::TypeRegistry::Register<FlyFiller>("FlyFiller").Reference("m_NormalMeshRenderer", &FlyFiller::m_NormalMeshRenderer);
}

} // namespace game
