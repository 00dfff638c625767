/*
 * Keeps cameras in the render system's registry while they are enabled, lists them in drawing
 * order, and converts points between world, viewport and screen. The conversions build on each
 * other: pixelRect gives the aspect, the aspect shapes the projection, and the projection with the
 * view matrix maps the points. Nothing is cached, so a changed transform, rect or target shows in
 * the next call.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace engine {

namespace {

// Where an object comes in a walk of the loaded scenes: its root's place among the roots, then its
// sibling index at each level down.
std::vector<size_t> HierarchyPlace(const Transform* t, const std::vector<GameObject*>& roots) {
    // Indices are gathered from the object upwards, then reversed to put the root first. The
    // second root's child at index 3 gets {1, 3}, which sorts after its parent {1} and before {2}.
    // A root missing from the list gets the list's size and so sorts after the listed ones.
    std::vector<size_t> place;
    for (; t->parent() != nullptr; t = t->parent())
        place.push_back(static_cast<size_t>(t->GetSiblingIndex()));
    const auto root = std::find(roots.begin(), roots.end(), t->gameObject());
    place.push_back(static_cast<size_t>(root - roots.begin()));
    std::reverse(place.begin(), place.end());
    return place;
}

} // namespace

Camera::Camera() = default;

Camera::~Camera() {
    // The registry hands out raw pointers, so a camera still registered must take itself out
    // before it dies.
    if (!registered_) return;
    if (RenderSystem* rs = RenderSystem::Find()) rs->UnregisterCamera(this);
}

void Camera::OnEnable() {
    if (registered_) return;
    // With no render system the flag stays false, so a later OnEnable tries again.
    if (RenderSystem* rs = RenderSystem::Current()) {
        rs->RegisterCamera(this);
        registered_ = true;
    }
}

void Camera::OnDisable() {
    if (!registered_) return;
    // Cleared here so that the destructor does not unregister a second time.
    registered_ = false;
    if (RenderSystem* rs = RenderSystem::Find()) rs->UnregisterCamera(this);
}

// With several tagged cameras, the first in allCameras order wins, which is the one of lowest
// depth.
Camera* Camera::main() {
    for (Camera* c : allCameras())
        if (c->CompareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    const RenderSystem* rs = RenderSystem::Find();
    if (rs == nullptr) return out;
    for (Camera* c : rs->cameras())
        if (c->isActiveAndEnabled()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth() < b->depth(); });
    // Cameras of equal depth keep the hierarchy's order, whatever order they were enabled in.
    bool ties = false;
    // After the sort equal depths are neighbours, so comparing adjacent pairs finds any tie, and
    // the hierarchy walk is skipped when there is none.
    for (size_t i = 1; i < out.size() && !ties; ++i)
        ties = out[i - 1]->depth() == out[i]->depth();
    if (!ties) return out;
    const World* world = World::Current();
    const std::vector<GameObject*> roots = world != nullptr ? world->AllRoots() : std::vector<GameObject*>{};
    std::vector<std::pair<Camera*, std::vector<size_t>>> placed;
    for (Camera* c : out)
        placed.emplace_back(c, HierarchyPlace(c->transform(), roots));
    // Depth is compared again first, as the place may only decide between equal depths.
    std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) {
        if (a.first->depth() != b.first->depth()) return a.first->depth() < b.first->depth();
        return a.second < b.second;
    });
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = placed[i].first;
    return out;
}

glm::ivec2 Camera::targetSize() const {
    if (targetTexture_) return {targetTexture_->width(), targetTexture_->height()};
    return {Screen::width(), Screen::height()};
}

glm::ivec4 Camera::pixelRect() const {
    const glm::vec2 size(targetSize());
    const glm::vec4 r = glm::clamp(rect_, glm::vec4(0.0f), glm::vec4(1.0f));
    const int32_t x = static_cast<int32_t>(std::lround(r.x * size.x));
    const int32_t y = static_cast<int32_t>(std::lround(r.y * size.y));
    // The width is cut at the target's right edge: a rect of x 0.5 and width 1 on 1920 pixels
    // gives x 960 and width 960.
    const int32_t w = static_cast<int32_t>(std::lround(std::min(r.z, 1.0f - r.x) * size.x));
    const int32_t h = static_cast<int32_t>(std::lround(std::min(r.w, 1.0f - r.y) * size.y));
    return {x, y, std::max(0, w), std::max(0, h)};
}

float Camera::aspect() const {
    const glm::ivec4 r = pixelRect();
    // An empty viewport reports 1 to avoid dividing by zero.
    return r.w > 0 ? static_cast<float>(r.z) / static_cast<float>(r.w) : 1.0f;
}

glm::mat4 Camera::worldToCameraMatrix() const {
    // Camera space looks down -Z, as OpenGL does; the camera's own forward is +Z.
    const Transform* t = transform();
    // Built from position and rotation only, so the transform's scale does not affect the view.
    const glm::mat4 world = glm::translate(glm::mat4(1.0f), t->position()) * glm::mat4_cast(t->rotation());
    return glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) * glm::inverse(world);
}

glm::mat4 Camera::projectionMatrix() const {
    const float a = aspect();
    if (orthographic_) {
        // The size is half the height, so size 5 at aspect 2 shows 20 by 10 world units.
        return glm::ortho(-orthographicSize_ * a, orthographicSize_ * a, -orthographicSize_,
                          orthographicSize_, near_, far_);
    }
    return glm::perspective(glm::radians(fieldOfView_), a, near_, far_);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const glm::vec4 view = worldToCameraMatrix() * glm::vec4(world, 1.0f);
    const glm::vec4 clip = projectionMatrix() * view;
    // In perspective, w is zero for a point level with the camera, and the divide is skipped. The
    // returned z is the view depth with its sign turned, positive in front.
    const glm::vec3 ndc = clip.w != 0.0f ? glm::vec3(clip) / clip.w : glm::vec3(clip);
    return {(ndc.x + 1.0f) * 0.5f, (ndc.y + 1.0f) * 0.5f, -view.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec3 v = WorldToViewportPoint(world);
    const glm::ivec4 r = pixelRect();
    // The viewport's offset is included: in a right half starting at pixel 960 and 960 wide,
    // viewport x 0.5 becomes 1440.
    return {r.x + v.x * r.z, r.y + v.y * r.w, v.z};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
    const glm::mat4 inv = glm::inverse(projectionMatrix() * worldToCameraMatrix());
    const glm::vec2 ndc(viewport.x * 2.0f - 1.0f, viewport.y * 2.0f - 1.0f);
    // Two clip depths are unprojected to get two points on the line of sight, which serves
    // perspective and orthographic cameras alike.
    const glm::vec4 nearP = inv * glm::vec4(ndc, -1.0f, 1.0f);
    const glm::vec4 farP = inv * glm::vec4(ndc, 1.0f, 1.0f);
    const glm::vec3 n = glm::vec3(nearP) / nearP.w;
    const glm::vec3 f = glm::vec3(farP) / farP.w;
    const glm::vec3 fwd = transform()->forward();
    const float nd = glm::dot(n - transform()->position(), fwd);
    const float fd = glm::dot(f - transform()->position(), fwd);
    // viewport.z is measured along the camera's forward, not along the ray, so both depths are
    // projected onto fwd. With depths 0.3 and 1000, z = 10 gives t of about 0.0097. A t outside 0
    // to 1 is allowed and extends the line.
    const float t = std::abs(fd - nd) > 1e-6f ? (viewport.z - nd) / (fd - nd) : 0.0f;
    return n + (f - n) * t;
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    const glm::ivec4 r = pixelRect();
    const float vx = r.z > 0 ? (screen.x - r.x) / r.z : 0.0f;
    const float vy = r.w > 0 ? (screen.y - r.y) / r.w : 0.0f;
    return ViewportToWorldPoint({vx, vy, screen.z});
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
    // The ray starts on the near plane, not at the camera's position, and near_ and far_ must
    // differ for it to have a direction.
    const glm::vec3 nearPoint = ScreenToWorldPoint({screen, near_});
    const glm::vec3 farPoint = ScreenToWorldPoint({screen, far_});
    return {nearPoint, glm::normalize(farPoint - nearPoint)};
}

} // namespace engine
