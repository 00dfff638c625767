/*
 * Creates a game object, swaps its transform for a RectTransform and gives it the layer of its
 * parent, if any.
 */
#include "engine/ui/UIObjects.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"

namespace engine {

GameObject* UIObjects::Create(std::string name, Transform* parent) {
    GameObject* go = GameObject::Create(std::move(name), parent);
    go->ReplaceTransform<RectTransform>();
    if (parent != nullptr) go->SetLayer(parent->gameObject()->layer());
    return go;
}

} // namespace engine
