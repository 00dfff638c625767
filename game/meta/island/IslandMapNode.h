// One platform of the island carousel and what stands on it: a scene loaded in full (its item
// manager) or a scene's preview model.
#pragma once

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace game {

class IslandSceneItemManager;

class IslandMapNode {
public:
    explicit IslandMapNode(engine::Transform* selfTrans) : SelfTrans(selfTrans) {}

    void SetIslandSceneItemManager(IslandSceneItemManager* manager) {
        SceneItemManager = manager;
        IsPre = false;
    }
    void SetIslandPre(engine::GameObject* obj, int32_t sceneId) {
        PreObj = obj;
        preID = sceneId;
        IsPre = true;
    }
    IslandSceneItemManager* OnPushoutScene() {
        IslandSceneItemManager* held = SceneItemManager;
        SceneItemManager = nullptr;
        return held;
    }
    // IsPre keeps its value: the node remembers that its last content was a preview.
    engine::GameObject* OnPushOutPre(int32_t& outSceneId) {
        engine::GameObject* held = PreObj.Get();
        outSceneId = preID;
        PreObj = nullptr;
        preID = 0;
        return held;
    }

    engine::Ref<engine::Transform> SelfTrans;
    // Owned by the pool of item managers, never by the node.
    IslandSceneItemManager* SceneItemManager = nullptr;
    bool IsPre = false;
    engine::Ref<engine::GameObject> PreObj;
    int32_t preID = 0;
};

} // namespace game
