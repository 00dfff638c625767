// A pool of clones of one template object. Idle clones stay in the scene hidden by a zero scale;
// beyond the capacity a given-back clone is destroyed instead. All pools share one persistent
// root object as their default parent. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

class CloneObjectPool {
public:
    using Callback = std::function<void(engine::GameObject*)>;

    // Makes the shared root once; does nothing while one is present.
    static void Init();
    static engine::Transform* DefaultParent() { return defaultParent.Get(); }

    // Throws std::invalid_argument for an absent template. A capacity of 4 or less is stored as 4.
    CloneObjectPool(const engine::Prefab* InCardinalObj, int32_t InCapacity,
                    engine::Transform* InParent = nullptr, bool InIsPreload = false,
                    int32_t InPreloadCount = 8, Callback InOnGetCallback = {},
                    Callback InOnRecycleCallback = {}, Callback InOnPreloadCallback = {});

    // A clone at full scale, moved under InParent when that is given and is not the default parent.
    engine::GameObject* Get(engine::Transform* InParent = nullptr);
    void Recycle(engine::GameObject* InObj);
    // Destroys the idle clones and forgets the template and the shared default parent.
    void Clear();

    int32_t capacity() const { return capacity_; }
    int32_t CountAll() const { return countAll_; }
    int32_t CountInactive() const { return static_cast<int32_t>(pool_.size()); }
    int32_t CountActive() const { return countAll_ - CountInactive(); }

private:
    engine::GameObject* MakeClone(engine::Transform* parent);
    static void MoveUnder(engine::GameObject* clone, engine::Transform* parent);

    const engine::Prefab* cardinalObj_;
    int32_t capacity_;
    std::vector<engine::Ref<engine::GameObject>> pool_;
    Callback onGetCallback_;
    Callback onRecycleCallback_;
    Callback onPreloadCallback_;
    int32_t countAll_ = 0;
    static inline engine::Ref<engine::Transform> defaultParent;
};

} // namespace game
