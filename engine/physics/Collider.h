// Colliders for picking: boxes, spheres and mesh bounds that rays hit. Physics::Raycast finds the
// nearest one along a ray, filtered by layer.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/Bounds.h"
#include "engine/render/Camera.h"

namespace engine {

class Collider;

struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0.0f};
    float distance = 0.0f;
    Transform* transform() const;
};

class Collider : public Behaviour {
public:
    ~Collider() override;
    void OnEnable() override;
    void OnDisable() override;
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool on) { isTrigger_ = on; }
    // World bounds.
    virtual Bounds bounds() const = 0;
    // Distance along the ray to this collider, or nothing.
    virtual std::optional<float> Intersect(const Ray& ray) const = 0;

private:
    bool isTrigger_ = false;
    bool registered_ = false;
};

// A box in the object's space (rotated and scaled with it).
class BoxCollider : public Collider {
public:
    const glm::vec3& center() const { return center_; }
    void SetCenter(const glm::vec3& c) { center_ = c; }
    const glm::vec3& size() const { return size_; }
    void SetSize(const glm::vec3& s) { size_ = s; }
    Bounds bounds() const override;
    std::optional<float> Intersect(const Ray& ray) const override;
    const char* TypeName() const override { return "BoxCollider"; }

private:
    glm::vec3 center_{0.0f};
    glm::vec3 size_{1.0f};
};

class SphereCollider : public Collider {
public:
    const glm::vec3& center() const { return center_; }
    void SetCenter(const glm::vec3& c) { center_ = c; }
    float radius() const { return radius_; }
    void SetRadius(float r) { radius_ = r; }
    Bounds bounds() const override;
    std::optional<float> Intersect(const Ray& ray) const override;
    const char* TypeName() const override { return "SphereCollider"; }

private:
    glm::vec3 center_{0.0f};
    float radius_ = 0.5f;
};

// The bounds of the object's mesh (its MeshFilter's, or a mesh set here).
class MeshCollider : public Collider {
public:
    void SetSharedMesh(std::shared_ptr<class Mesh> mesh) { mesh_ = std::move(mesh); }
    Bounds bounds() const override;
    std::optional<float> Intersect(const Ray& ray) const override;
    const char* TypeName() const override { return "MeshCollider"; }

private:
    Bounds LocalBounds() const;
    std::shared_ptr<class Mesh> mesh_;
};

class Physics {
public:
    static constexpr int32_t kDefaultRaycastLayers = -1;
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = 1e30f,
                        int32_t layerMask = kDefaultRaycastLayers);
    // Every hit along the ray, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = 1e30f,
                                              int32_t layerMask = kDefaultRaycastLayers);
};

} // namespace engine
