/*
 * Answers ray queries against the enabled colliders of the current player. Colliders enter a
 * per-player registry in OnEnable and leave it in OnDisable or on destruction. RaycastAll
 * normalises the ray, walks that registry, filters by state, layer and distance, and sorts what
 * each collider's Intersect reports; Raycast takes the first result. Boxes and mesh bounds share
 * one slab test in local space, while spheres are solved in world space.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/render/MeshFilter.h"

namespace engine {
namespace {

// Slab test of a ray against a local box given the object's matrix.
std::optional<float> RayBox(const Ray& ray, const glm::mat4& localToWorld, const glm::vec3& center,
                            const glm::vec3& size) {
    const glm::mat4 inv = glm::inverse(localToWorld);
    const glm::vec3 o = glm::vec3(inv * glm::vec4(ray.origin, 1.0f));
    // With w = 0 the translation does not apply, as a direction must only be rotated and scaled.
    const glm::vec3 d = glm::vec3(inv * glm::vec4(ray.direction, 0.0f));
    const glm::vec3 lo = center - size * 0.5f, hi = center + size * 0.5f;
    float t0 = -1e30f, t1 = 1e30f;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of faces cannot be divided through; it misses if it starts
        // outside them, and otherwise the axis sets no limit.
        if (std::abs(d[i]) < 1e-9f) {
            if (o[i] < lo[i] || o[i] > hi[i]) return std::nullopt;
            continue;
        }
        // Entry and exit along one axis: faces at -0.5 and 0.5 with origin -3 and direction 1 give
        // 2.5 and 3.5. A negative direction yields them reversed, hence the swap.
        float a = (lo[i] - o[i]) / d[i], b = (hi[i] - o[i]) / d[i];
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        // The ray is inside the box only where the three intervals overlap; an empty overlap is a
        // miss.
        if (t0 > t1) return std::nullopt;
    }
    // A negative entry means the origin is inside the box, so the exit is used; if that is
    // negative too, the box lies behind the ray.
    const float t = t0 >= 0.0f ? t0 : t1;
    if (t < 0.0f) return std::nullopt;
    // The parameter is in local units; measure the world distance of the hit point.
    const glm::vec3 local = o + d * t;
    return glm::length(glm::vec3(localToWorld * glm::vec4(local, 1.0f)) - ray.origin);
}

} // namespace

Transform* RaycastHit::transform() const {
    return collider != nullptr ? collider->transform() : nullptr;
}

Bounds BoxCollider::bounds() const {
    return Bounds{center_, size_ * 0.5f}.Transformed(transform()->localToWorldMatrix());
}

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
    return RayBox(ray, transform()->localToWorldMatrix(), center_, size_);
}

// A sphere stays a sphere under uneven scale by taking the largest absolute axis: radius 0.5 with
// scale (1, -3, 2) gives 1.5.
Bounds SphereCollider::bounds() const {
    const glm::vec3 s = glm::abs(transform()->lossyScale());
    const float r = radius_ * std::max(s.x, std::max(s.y, s.z));
    return {transform()->TransformPoint(center_), glm::vec3(r)};
}

// Solves the quadratic for a unit direction, which RaycastAll ensures; other callers must
// normalise too. With radius 0.5 and the centre 3 ahead, bq is -3, c is 8.75, disc is 0.25, and
// the hit is at 2.5.
std::optional<float> SphereCollider::Intersect(const Ray& ray) const {
    const Bounds b = bounds();
    const float r = b.extents.x;
    const glm::vec3 oc = ray.origin - b.center;
    const float bq = glm::dot(oc, ray.direction);
    const float c = glm::dot(oc, oc) - r * r;
    const float disc = bq * bq - c;
    if (disc < 0.0f) return std::nullopt;
    const float s = std::sqrt(disc);
    float t = -bq - s;
    // The near point is behind an origin inside the sphere, so the far one is tried.
    if (t < 0.0f) t = -bq + s;
    if (t < 0.0f) return std::nullopt;
    return t;
}

// A mesh set here wins over the MeshFilter's; with neither, default bounds are returned.
Bounds MeshCollider::LocalBounds() const {
    if (mesh_) return mesh_->bounds();
    if (const auto* f = GetComponent<MeshFilter>(); f != nullptr && f->sharedMesh())
        return f->sharedMesh()->bounds();
    return {};
}

Bounds MeshCollider::bounds() const {
    return LocalBounds().Transformed(transform()->localToWorldMatrix());
}

// Tests the mesh's bounding box, not its triangles, so a ray can hit where the box is empty.
std::optional<float> MeshCollider::Intersect(const Ray& ray) const {
    const Bounds b = LocalBounds();
    return RayBox(ray, transform()->localToWorldMatrix(), b.center, b.size());
}

namespace {

// The enabled colliders of one player, so a ray tests them without searching the scene.
class ColliderRegistry final : public PlayerSystem {
public:
    explicit ColliderRegistry(Player&) {}
    // Non-owning pointers; each collider must remove itself before it dies.
    std::vector<Collider*> colliders;
};

// Null without a current player. Removal and queries pass false, so they do not create a registry
// just to find it empty.
ColliderRegistry* Registry(bool create) {
    Player* player = Player::Current();
    if (player == nullptr) return nullptr;
    return create ? &player->System<ColliderRegistry>() : player->FindSystem<ColliderRegistry>();
}

} // namespace

Collider::~Collider() {
    // Covers a collider destroyed while still registered.
    if (!registered_) return;
    if (ColliderRegistry* r = Registry(false)) std::erase(r->colliders, this);
}

void Collider::OnEnable() {
    if (registered_) return;
    if (ColliderRegistry* r = Registry(true)) {
        r->colliders.push_back(this);
        // Set only after the insertion, so a collider enabled without a player can still register
        // later, and a repeated OnEnable adds no duplicate.
        registered_ = true;
    }
}

void Collider::OnDisable() {
    if (!registered_) return;
    registered_ = false;
    if (ColliderRegistry* r = Registry(false)) std::erase(r->colliders, this);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int32_t layerMask) {
    std::vector<RaycastHit> hits;
    Ray r = ray;
    // Unit length makes distances world units; a zero direction falls back to +Z.
    r.direction = glm::length(r.direction) > 0 ? glm::normalize(r.direction) : glm::vec3(0, 0, 1);
    const ColliderRegistry* registry = Registry(false);
    if (registry == nullptr) return hits;
    for (Collider* c : registry->colliders) {
        if (!c->isActiveAndEnabled()) continue;
        const int32_t layer = c->gameObject()->layer();
        // The range check comes first because shifting by a value outside 0 to 31 is undefined.
        // Layer 5 tests bit 32, and the default mask of -1 has every bit set.
        if (layer < 0 || layer > 31 || (layerMask & (1 << layer)) == 0) continue;
        const std::optional<float> d = c->Intersect(r);
        if (!d || *d > maxDistance) continue;
        hits.push_back({c, r.GetPoint(*d), *d});
    }
    // Hits at one distance keep the scene's order.
    const World* world = World::Current();
    // Without a world, ties stay in registration order, as the sort is stable.
    std::stable_sort(hits.begin(), hits.end(), [world](const RaycastHit& a, const RaycastHit& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return world != nullptr && world->PrecedesInHierarchy(*a.collider, *b.collider);
    });
    return hits;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int32_t layerMask) {
    const std::vector<RaycastHit> all = RaycastAll(ray, maxDistance, layerMask);
    // On a miss, hit is left untouched.
    if (all.empty()) return false;
    hit = all.front();
    return true;
}

} // namespace engine
