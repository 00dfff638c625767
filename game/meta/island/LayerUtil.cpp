/*
 * Moves an object and its subtree onto a render layer. The methods that take a layer name turn it
 * into a number through LayerOf, stop when that is -1, and hand the number to a method that sets
 * the root itself and lets Walk reach the descendants. No state is kept between calls, and a null
 * object or transform ends a call without effect.
 */
#include "game/meta/island/LayerUtil.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "game/framework/log/LogUtil.h"
#include "game/meta/island/IslandConst.h"

namespace game {

namespace {

// Depth first, children in order, with an explicit stack so a deep tree cannot exhaust the call stack.
template <class Visit> void Walk(engine::Transform* root, const Visit& visit) {
    std::vector<engine::Transform*> pending;
    // Children go on the stack last first, so the first is popped first: with children A and B,
    // where A holds a, the order is A, a, B. The root is not visited; callers set it themselves.
    for (int32_t i = root->childCount() - 1; i >= 0; --i)
        pending.push_back(root->GetChild(i));
    while (!pending.empty()) {
        engine::Transform* t = pending.back();
        pending.pop_back();
        visit(t);
        for (int32_t i = t->childCount() - 1; i >= 0; --i)
            pending.push_back(t->GetChild(i));
    }
}

} // namespace

int32_t LayerUtil::LayerOf(std::string_view layerName) {
    const int32_t layer = engine::LayerMask::NameToLayer(layerName);
    if (layer == -1) LogUtil::LogError("Layer中不存在,请手动添加" + std::string(layerName), LogModule::Island);
    return layer;
}

void LayerUtil::SetSceneLayer(engine::GameObject* sceneObj) {
    if (sceneObj == nullptr) return;
    // The water lookup does not go through LayerOf, so a missing Water layer logs no line here.
    ChangeExceptWaterLayer(sceneObj->transform(), IslandConst::IslandSceneLayerName,
                           engine::LayerMask::NameToLayer("Water"));
}

void LayerUtil::SetDefaultLayer(engine::Transform* trans) {
    if (trans != nullptr) ChangeLayer(trans, "Default");
}

void LayerUtil::ChangeExceptWaterLayer(engine::Transform* trans, std::string_view layerName, int32_t waterLayer) {
    if (trans == nullptr) return;
    const int32_t layer = LayerOf(layerName);
    if (layer != -1) ChangeAllItemExceptWaterLayer(trans, layer, waterLayer);
}

void LayerUtil::ChangeLayer(engine::Transform* trans, std::string_view layerName) {
    if (trans == nullptr) return;
    const int32_t layer = LayerOf(layerName);
    if (layer != -1) ChangeAllItemLayer(trans, layer);
}

void LayerUtil::ChangeAllItemLayer(engine::Transform* trans, int32_t layer) {
    if (trans == nullptr) return;
    trans->gameObject()->SetLayer(layer);
    Walk(trans, [layer](engine::Transform* t) { t->gameObject()->SetLayer(layer); });
}

void LayerUtil::ChangeAllItemExceptWaterLayer(engine::Transform* trans, int32_t layer, int32_t waterLayer) {
    if (trans == nullptr) return;
    // The root takes the layer even if it is on the water layer; the test below is for descendants
    // only.
    trans->gameObject()->SetLayer(layer);
    Walk(trans, [layer, waterLayer](engine::Transform* t) {
        // Skipping a water object does not end the descent: Walk still visits its children and
        // moves those not on the water layer.
        if (t->gameObject()->layer() != waterLayer) t->gameObject()->SetLayer(layer);
    });
}

} // namespace game
