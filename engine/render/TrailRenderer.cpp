/*
 * Records timestamped places of a moving object and turns them into a strip. LateUpdate drops
 * expired points and then adds a new one if the object has moved enough; CollectDraws only reads
 * them. Points are appended in time order, so walking them backwards gives newest first.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

glm::vec3 TrailRenderer::GetPosition(int32_t index) const {
    if (index < 0 || index >= positionCount()) return glm::vec3(0.0f);
    return points_[static_cast<size_t>(index)].position;
}

void TrailRenderer::OnEnable() {
    StripRenderer::OnEnable();
    // A trail starts where the object is now, not where it was when last switched off.
    points_.clear();
}

void TrailRenderer::LateUpdate() {
    const double now = Time::time();
    // Runs before the emitting check so that a trail no longer emitting still fades out.
    std::erase_if(points_, [&](const Point& p) { return now - p.time >= time_; });
    if (!emitting_) return;
    const glm::vec3 here = transform()->position();
    if (points_.empty() || glm::length(here - points_.back().position) >= minVertexDistance_)
        points_.push_back({here, now});
}

Bounds TrailRenderer::bounds() const {
    std::vector<glm::vec3> pts;
    for (const Point& p : points_)
        pts.push_back(p.position);
    pts.push_back(transform()->position());
    // Padded by half the widest end: widths 0.4 and 0.2 with multiplier 1 give 0.2.
    return PointBounds(pts, std::max(startWidth(), endWidth()) * widthMultiplier() * 0.5f);
}

void TrailRenderer::CollectDraws(const DrawContext& ctx, std::vector<DrawCall>& out) {
    if (points_.empty() || time_ <= 0.0f) return;
    const double now = Time::time();
    // Newest first: the object's own place, then the kept points by age.
    std::vector<glm::vec3> pts;
    std::vector<float> along;
    if (emitting_) {
        pts.push_back(transform()->position());
        along.push_back(0.0f);
    }
    for (auto it = points_.rbegin(); it != points_.rend(); ++it) {
        // Drops a point that coincides with the previous one, such as the object resting on its
        // last kept point, since a zero-length segment has no direction.
        if (!pts.empty() && glm::length(pts.back() - it->position) < 1e-5f) continue;
        pts.push_back(it->position);
        // Age as a share of the lifetime: 2 seconds out of 5 gives 0.4.
        along.push_back(std::clamp(static_cast<float>((now - it->time) / time_), 0.0f, 1.0f));
    }
    DrawStrip(pts, along, false, ctx, out);
}

} // namespace engine
