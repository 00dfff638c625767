/*
 * Walks from a component up its parents and combines the enabled groups: alphas multiply, and one
 * group switched off is enough to turn off input or raycasts.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine {

CanvasGroup::Effect CanvasGroup::EffectOn(const Component& c) {
    Effect e;
    for (const Transform* t = c.transform(); t != nullptr; t = t->parent()) {
        bool stop = false;
        for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->isActiveAndEnabled()) continue;
            e.alpha *= g->alpha();
            e.interactable = e.interactable && g->interactable();
            e.blocksRaycasts = e.blocksRaycasts && g->blocksRaycasts();
            stop = stop || g->ignoreParentGroups();
        }
        // Checked after the whole object, so its own groups still count.
        if (stop) break;
    }
    return e;
}

} // namespace engine
