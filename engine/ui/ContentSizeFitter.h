// Sizes its own rect to what its content asks for (the minimum or preferred size of its layout
// group or text), per axis.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class ContentSizeFitter : public Behaviour {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
    void SetHorizontalFit(FitMode m) { horizontalFit = m; }
    void SetVerticalFit(FitMode m) { verticalFit = m; }
    void Fit();
    const char* TypeName() const override { return "ContentSizeFitter"; }

    ~ContentSizeFitter() override;
    // While enabled, the UI system's layout pass finds it.
    void OnEnable() final;
    void OnDisable() final;

private:
    bool registered_ = false;
};

} // namespace engine
