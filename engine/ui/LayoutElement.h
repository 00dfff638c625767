// Layout sizes an element asks for: minimum, preferred and flexible (share of the leftover space),
// per axis; -1 leaves a value to the element's own content. ignoreLayout takes it out of groups.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class RectTransform;

class LayoutElement : public Behaviour {
public:
    bool ignoreLayout = false;
    float minWidth = -1.0f;
    float minHeight = -1.0f;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    float flexibleWidth = -1.0f;
    float flexibleHeight = -1.0f;

    void SetIgnoreLayout(bool v) { ignoreLayout = v; }
    void SetMinWidth(float v) { minWidth = v; }
    void SetMinHeight(float v) { minHeight = v; }
    void SetPreferredWidth(float v) { preferredWidth = v; }
    void SetPreferredHeight(float v) { preferredHeight = v; }
    void SetFlexibleWidth(float v) { flexibleWidth = v; }
    void SetFlexibleHeight(float v) { flexibleHeight = v; }
    const char* TypeName() const override { return "LayoutElement"; }

    struct Sizes {
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
    };
    // What an object asks for along an axis (0 horizontal, 1 vertical): its layout group's or
    // text's or image's content size, overridden by a LayoutElement.
    static Sizes Of(const RectTransform& rt, int axis);
    // Whether the object takes part in its parent's layout.
    static bool Participates(const RectTransform& rt);
};

} // namespace engine
