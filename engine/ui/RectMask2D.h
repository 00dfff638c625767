// RectMask2D: children draw and take hits only inside this object's rect, with optional soft
// edges (in canvas units) that fade them out towards the border.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class RectMask2D : public Behaviour {
public:
    const glm::vec2& softness() const { return softness_; }
    void SetSoftness(const glm::vec2& s) { softness_ = glm::max(s, glm::vec2(0.0f)); }
    const char* TypeName() const override { return "RectMask2D"; }

private:
    glm::vec2 softness_{0.0f};
};

} // namespace engine
