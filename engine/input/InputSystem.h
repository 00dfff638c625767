// Applies the input reported since the last frame at the start of each frame (the platform phase).
#pragma once

#include "engine/core/Player.h"

namespace engine {

class InputSystem final : public PlayerSystem {
public:
    explicit InputSystem(Player& player);
    ~InputSystem() override;

private:
    Player& player_;
    int32_t hook_ = 0;
};

} // namespace engine
