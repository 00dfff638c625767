// A component that takes a 2D vector from a tween and decides itself what the vector means.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace game {

class BaseHasVector2Action : public engine::Behaviour {
public:
    virtual void SetPos(const glm::vec2& pos) = 0;
};

} // namespace game
