#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {
namespace {

bool HasLayout(const Transform* t) {
    const GameObject* go = t->gameObject();
    if (!go->activeSelf()) return false;
    if (go->GetComponent<LayoutGroup>() != nullptr || go->GetComponent<ContentSizeFitter>() != nullptr)
        return true;
    for (const Transform* c : t->children())
        if (HasLayout(c)) return true;
    return false;
}

void FitSizes(Transform* t) {
    if (!t->gameObject()->activeSelf()) return;
    for (Transform* c : t->children())
        FitSizes(c);
    if (auto* f = t->gameObject()->GetComponent<ContentSizeFitter>(); f != nullptr && f->isActiveAndEnabled())
        f->Fit();
}

void PlaceChildren(Transform* t) {
    if (!t->gameObject()->activeSelf()) return;
    if (auto* g = t->gameObject()->GetComponent<LayoutGroup>(); g != nullptr && g->isActiveAndEnabled())
        g->SetLayout();
    for (Transform* c : t->children())
        PlaceChildren(c);
}

} // namespace

void LayoutRebuilder::Rebuild(Transform* root) {
    if (root == nullptr || !HasLayout(root)) return;
    // Sizes go up, positions come down; a second round settles sizes that depend on widths the
    // groups gave (wrapped text).
    for (int round = 0; round < 2; ++round) {
        FitSizes(root);
        PlaceChildren(root);
    }
}

} // namespace engine
