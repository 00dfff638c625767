// Cameras: projection, depth order and the main-camera lookup by the "MainCamera" tag.
#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Camera : public Behaviour {
public:
    Camera();
    ~Camera() override;

    float depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }

    // The enabled camera tagged "MainCamera", or null.
    static Camera* main();
    // Every enabled camera of the loaded scenes, by depth.
    static std::vector<Camera*> allCameras();

    const char* TypeName() const override { return "Camera"; }

private:
    float depth_ = 0.0f;
};

} // namespace engine
