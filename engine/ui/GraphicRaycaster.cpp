/*
 * Decides whether a graphic may take the pointer by climbing its parents to the nearest canvas
 * that also has a raycaster.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {

bool GraphicRaycaster::Admits(const Graphic& graphic) {
    for (const Transform* t = graphic.transform(); t != nullptr; t = t->parent()) {
        GameObject* go = t->gameObject();
        if (go->GetComponent<Canvas>() == nullptr) continue;
        // An outer raycaster is not consulted once this one answers.
        if (const auto* raycaster = go->GetComponent<GraphicRaycaster>())
            return raycaster->isActiveAndEnabled();
    }
    return true;
}

} // namespace engine
