// The colour of a component as tweens and animation clips change it (images, texts, sprites):
// UI and render components implement it so the animation layers need not know their classes.
#pragma once

#include <glm/glm.hpp>

namespace engine {

class IColorTarget {
public:
    virtual ~IColorTarget() = default;
    // RGBA, each channel 0..1.
    virtual glm::vec4 AnimatedColor() const = 0;
    virtual void SetAnimatedColor(const glm::vec4& color) = 0;
};

} // namespace engine
