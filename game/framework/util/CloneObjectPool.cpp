/*
 * Hands out clones from a stack of idle ones and instantiates a new one when no live clone is
 * left. Recycle puts a clone back on the stack until the capacity is reached and destroys it after
 * that. Zero scale marks an idle clone and full scale one in use, while countAll_ follows both
 * kinds. Init should run before pools are built, since they take their default parent from it.
 */
#include "game/framework/util/CloneObjectPool.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/World.h"
#include "game/framework/util/ObjectPool.h"

namespace game {

void CloneObjectPool::Init() {
    if (defaultParent) return;
    engine::GameObject* root = engine::GameObject::Create("ObjectPoolRoot");
    engine::World::Current()->DontDestroyOnLoad(root);
    defaultParent = root->transform();
}

CloneObjectPool::CloneObjectPool(const engine::Prefab* InCardinalObj, int32_t InCapacity,
                                 engine::Transform* InParent, bool InIsPreload, int32_t InPreloadCount,
                                 Callback InOnGetCallback, Callback InOnRecycleCallback,
                                 Callback InOnPreloadCallback)
    : cardinalObj_(InCardinalObj), capacity_(InCapacity > 4 ? InCapacity : 4),
      onGetCallback_(std::move(InOnGetCallback)), onRecycleCallback_(std::move(InOnRecycleCallback)),
      onPreloadCallback_(std::move(InOnPreloadCallback)) {
    // Guarded because a negative capacity cast to size_t would be huge.
    if (InCapacity > 0) pool_.reserve(static_cast<size_t>(InCapacity));
    if (cardinalObj_ == nullptr) throw std::invalid_argument("CardinalObj can not be null.");
    if (!InIsPreload) return;
    engine::Transform* preloadParent = InParent != nullptr ? InParent : DefaultParent();
    // Bounded by the capacity asked for, not the raised one: a capacity of 2 with 8 to preload
    // makes 2 clones, though 4 may be kept.
    const int32_t count = std::min(InCapacity, InPreloadCount);
    for (int32_t i = 0; i < count; ++i) {
        engine::GameObject* clone = MakeClone(preloadParent);
        clone->transform()->SetLocalScale(glm::vec3(0.0f));
        if (onPreloadCallback_) onPreloadCallback_(clone);
        pool_.emplace_back(clone);
    }
}

engine::GameObject* CloneObjectPool::MakeClone(engine::Transform* parent) {
    engine::GameObject* clone = engine::Instantiate(cardinalObj_, parent);
    if (clone != nullptr) ++countAll_;
    return clone;
}

// Asking for the default parent counts as asking for none, so a reused clone stays under its last
// parent.
void CloneObjectPool::MoveUnder(engine::GameObject* clone, engine::Transform* parent) {
    if (parent != nullptr && parent != DefaultParent()) clone->transform()->SetParent(parent, false);
}

engine::GameObject* CloneObjectPool::Get(engine::Transform* InParent) {
    engine::GameObject* clone = nullptr;
    // Takes the clone recycled last and drops dead handles on the way, correcting the count for
    // each.
    while (clone == nullptr && !pool_.empty()) {
        clone = pool_.back().Get();
        pool_.pop_back();
        // An idle clone that something else destroyed no longer exists.
        if (clone == nullptr) --countAll_;
    }
    if (clone != nullptr) {
        MoveUnder(clone, InParent);
    } else {
        clone = MakeClone(DefaultParent());
        if (clone == nullptr) return nullptr; // a cleared pool has no template
        MoveUnder(clone, InParent);
        // Going over the capacity is only reported; the clone is still handed out.
        if (countAll_ > capacity_) LogPoolExceeded(countAll_, capacity_);
    }
    // Runs before the scale is restored, so it sees a reused clone at zero scale, and a scale set
    // by the callback is overwritten.
    if (onGetCallback_) onGetCallback_(clone);
    clone->transform()->SetLocalScale(glm::vec3(1.0f));
    return clone;
}

void CloneObjectPool::Recycle(engine::GameObject* InObj) {
    if (InObj == nullptr) return;
    // Compares the idle clones, not the total, with the capacity.
    if (CountInactive() < capacity_) {
        InObj->transform()->SetLocalScale(glm::vec3(0.0f));
        pool_.emplace_back(InObj);
    } else {
        engine::Destroy(InObj);
        --countAll_;
    }
    // Called in both cases, even for a clone just given to Destroy.
    if (onRecycleCallback_) onRecycleCallback_(InObj);
}

// Clones in use are left alone. The default parent is static, so other pools lose it as well until
// Init runs again.
void CloneObjectPool::Clear() {
    for (const auto& clone : pool_)
        engine::Destroy(clone);
    pool_.clear();
    cardinalObj_ = nullptr;
    defaultParent.Reset();
    countAll_ = 0;
}

} // namespace game
