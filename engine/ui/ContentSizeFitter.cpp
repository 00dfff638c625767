/*
 * Keeps the component tracked by LayoutRebuilder while it is enabled and, when Fit runs, resizes
 * its rect along the constrained axes.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/RectTransform.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

ContentSizeFitter::~ContentSizeFitter() {
    LayoutRebuilder::Track(*this, registered_, false);
}
void ContentSizeFitter::OnEnable() {
    LayoutRebuilder::Track(*this, registered_, true);
}
void ContentSizeFitter::OnDisable() {
    LayoutRebuilder::Track(*this, registered_, false);
}

void ContentSizeFitter::Fit() {
    RectTransform* rt = transform() != nullptr ? transform()->AsRect() : nullptr;
    if (rt == nullptr) return;
    const FitMode modes[2] = {horizontalFit, verticalFit};
    // Width goes first, so the vertical sizes are asked for after the new width has been applied.
    // An Unconstrained axis is left as it is.
    for (int axis = 0; axis < 2; ++axis) {
        if (modes[axis] == FitMode::Unconstrained) continue;
        const LayoutElement::Sizes s = LayoutElement::Of(*rt, axis);
        rt->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis),
                                      modes[axis] == FitMode::MinSize ? s.min : s.preferred);
    }
}

} // namespace engine
