// A plain blocking mask: its canvas group catches touches while shown and lets them through while
// hidden.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

class CustomMask : public engine::Behaviour {
public:
    void Show();
    void Hide();
    bool IsShow() const { return canvasGroup && canvasGroup->blocksRaycasts(); }
    void Awake() override;
    const char* TypeName() const override { return "CustomMask"; }

private:
    engine::Ref<engine::CanvasGroup> canvasGroup;
};

} // namespace game
