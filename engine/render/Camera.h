// Cameras: perspective or orthographic projection, depth order, culling mask by layer, clear flags,
// normalised viewport rect, an optional target RenderTexture, per-camera MSAA/HDR/anti-aliasing,
// conversions between world, screen and viewport points, and the main-camera lookup by the
// "MainCamera" tag.
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderTexture.h"

namespace engine {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public Behaviour {
public:
    Camera();
    ~Camera() override;

    float depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    bool orthographic() const { return orthographic_; }
    void SetOrthographic(bool ortho) { orthographic_ = ortho; }
    // Half the view's height in world units, for orthographic cameras.
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    // Vertical field of view in degrees.
    float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    float nearClipPlane() const { return near_; }
    void SetNearClipPlane(float d) { near_ = d; }
    float farClipPlane() const { return far_; }
    void SetFarClipPlane(float d) { far_ = d; }
    // Layers drawn: bit n for layer n.
    int32_t cullingMask() const { return cullingMask_; }
    void SetCullingMask(int32_t mask) { cullingMask_ = mask; }
    CameraClearFlags clearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
    const Color& backgroundColor() const { return background_; }
    void SetBackgroundColor(const Color& c) { background_ = c; }
    // The viewport as fractions of the target: x, y, width, height.
    const glm::vec4& rect() const { return rect_; }
    void SetRect(const glm::vec4& r) { rect_ = r; }
    const std::shared_ptr<RenderTexture>& targetTexture() const { return targetTexture_; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> rt) { targetTexture_ = std::move(rt); }
    bool allowMSAA() const { return allowMSAA_; }
    void SetAllowMSAA(bool allow) { allowMSAA_ = allow; }
    bool allowHDR() const { return allowHDR_; }
    void SetAllowHDR(bool allow) { allowHDR_ = allow; }
    AntialiasingMode antialiasing() const { return antialiasing_; }
    void SetAntialiasing(AntialiasingMode mode) { antialiasing_ = mode; }
    // The camera asks for a depth texture of its picture (depth passes of render features).
    bool requiresDepthTexture() const { return requiresDepthTexture_; }
    void SetRequiresDepthTexture(bool on) { requiresDepthTexture_ = on; }

    // Size of the target in pixels (the screen or the target texture).
    glm::ivec2 targetSize() const;
    // The viewport in target pixels: x, y, width, height.
    glm::ivec4 pixelRect() const;
    int32_t pixelWidth() const { return pixelRect().z; }
    int32_t pixelHeight() const { return pixelRect().w; }
    float aspect() const;
    glm::mat4 worldToCameraMatrix() const;
    glm::mat4 projectionMatrix() const;

    // Screen points are pixels from the bottom left, z the distance in front of the camera.
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    Ray ScreenPointToRay(const glm::vec2& screen) const;

    // The enabled camera tagged "MainCamera", or null.
    static Camera* main();
    // Every enabled camera of the loaded scenes, by depth, then in the order of the scenes'
    // hierarchy; read from the render system's registry of enabled cameras.
    static std::vector<Camera*> allCameras();

    const char* TypeName() const override { return "Camera"; }
    void OnEnable() final;
    void OnDisable() final;

private:
    bool registered_ = false;
    float depth_ = 0.0f;
    bool orthographic_ = false;
    float orthographicSize_ = 5.0f;
    float fieldOfView_ = 60.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    int32_t cullingMask_ = -1;
    CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
    Color background_{0.19f, 0.30f, 0.47f, 1.0f};
    glm::vec4 rect_{0.0f, 0.0f, 1.0f, 1.0f};
    std::shared_ptr<RenderTexture> targetTexture_;
    bool allowMSAA_ = true;
    bool allowHDR_ = true;
    AntialiasingMode antialiasing_ = AntialiasingMode::None;
    bool requiresDepthTexture_ = true;
};

} // namespace engine
