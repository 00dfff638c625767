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
};

} // namespace engine
