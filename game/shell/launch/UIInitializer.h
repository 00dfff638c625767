// The UI step of the launch: the UI manager with its root and layers on the UI camera, then the
// scene cover, the global tip and the warm-start splash, made once for the whole run.
#pragma once

#include "engine/core/Routine.h"
#include "engine/render/Camera.h"

namespace game {

class UIInitializer {
public:
    static engine::Routine Initialize(engine::Camera* InUICam);
};

} // namespace game
