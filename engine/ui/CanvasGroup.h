// Groups a UI subtree: its alpha multiplies every graphic below, interactable switches the
// selectables off, blocksRaycasts off lets the pointer pass through; ignoreParentGroups stops the
// groups above from counting.
#pragma once

#include "engine/anim/IAlphaTarget.h"
#include "engine/core/Component.h"

namespace engine {

class CanvasGroup : public Behaviour, public IAlphaTarget {
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float a) { alpha_ = a < 0.0f ? 0.0f : a > 1.0f ? 1.0f : a; }
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool on) { ignoreParentGroups_ = on; }

    float AnimatedAlpha() const override { return alpha_; }
    void SetAnimatedAlpha(float a) override { SetAlpha(a); }

    // What the groups on and above an object say about it: combined alpha, whether it takes
    // input and whether the pointer may hit it.
    struct Effect {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect EffectOn(const Component& c);
    const char* TypeName() const override { return "CanvasGroup"; }

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

} // namespace engine
