// The opacity of a component as tweens and animation clips change it (canvas groups): components
// that have an alpha but no colour implement it.
#pragma once

namespace engine {

class IAlphaTarget {
public:
    virtual ~IAlphaTarget() = default;
    virtual float AnimatedAlpha() const = 0;
    virtual void SetAnimatedAlpha(float alpha) = 0;
};

} // namespace engine
