/*
 * Answers two questions for the layout groups: does an object take part, and how much room does it
 * want along an axis. The size comes from one content source, tried in the order group, text,
 * simple image with a sprite, and an enabled LayoutElement then replaces single values. A nested
 * group computes its answer from its own children, so one query can run down a whole subtree.
 */
#include "engine/ui/LayoutElement.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

namespace engine {

bool LayoutElement::Participates(const RectTransform& rt) {
    if (!rt.gameObject()->activeSelf()) return false;
    const auto* e = rt.gameObject()->GetComponent<LayoutElement>();
    // A disabled LayoutElement loses its say, so its ignoreLayout no longer counts.
    return e == nullptr || !e->isActiveAndEnabled() || !e->ignoreLayout;
}

LayoutElement::Sizes LayoutElement::Of(const RectTransform& rt, int axis) {
    Sizes s;
    const GameObject* go = rt.gameObject();
    if (const auto* g = go->GetComponent<LayoutGroup>(); g != nullptr && g->isActiveAndEnabled()) {
        s = {g->Min(axis), g->Preferred(axis), g->Flexible(axis)};
    } else if (const auto* t = go->GetComponent<Text>(); t != nullptr && t->isActiveAndEnabled()) {
        s.preferred = axis == 0 ? t->preferredWidth() : t->preferredHeight();
    } else if (const auto* i = go->GetComponent<Image>();
               i != nullptr && i->isActiveAndEnabled() && i->sprite() && i->type() == Image::Type::Simple) {
        s.preferred = axis == 0 ? i->sprite()->rect().z : i->sprite()->rect().w;
    }
    if (const auto* e = go->GetComponent<LayoutElement>(); e != nullptr && e->isActiveAndEnabled()) {
        const float mn = axis == 0 ? e->minWidth : e->minHeight;
        const float pr = axis == 0 ? e->preferredWidth : e->preferredHeight;
        const float fl = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
        // Zero is a real request; only negative values keep the content's size.
        if (mn >= 0) s.min = mn;
        if (pr >= 0) s.preferred = pr;
        if (fl >= 0) s.flexible = fl;
    }
    s.preferred = std::max(s.preferred, s.min);
    return s;
}

} // namespace engine
