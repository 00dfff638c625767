// Render layers of island scene objects: a scene goes on the island layer (its water stays on
// its own layer), and an effect moved under the UI goes back to the default layer.
#pragma once

#include <cstdint>
#include <string_view>

namespace engine {
class GameObject;
class Transform;
}

namespace game {

class LayerUtil {
public:
    static void SetSceneLayer(engine::GameObject* sceneObj);
    static void SetDefaultLayer(engine::Transform* trans);
    // The named layer for the object and every descendant not on the water layer; an unknown
    // name is an error line and changes nothing.
    static void ChangeExceptWaterLayer(engine::Transform* trans, std::string_view layerName, int32_t waterLayer);
    static void ChangeLayer(engine::Transform* trans, std::string_view layerName);
    static void ChangeAllItemLayer(engine::Transform* trans, int32_t layer);
    static void ChangeAllItemExceptWaterLayer(engine::Transform* trans, int32_t layer, int32_t waterLayer);

private:
    static int32_t LayerOf(std::string_view layerName);
};

} // namespace game
