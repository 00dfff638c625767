/*
 * Turns a polyline into a triangle strip's worth of geometry: each point first gets a place from 0
 * to 1 along the line, then a pair of vertices on either side of it, and neighbouring pairs are
 * joined by two triangles.
 */
#include "engine/render/LineMesh.h"

#include <cstdint>

namespace engine {

void BuildLineMesh(Mesh& mesh, const std::vector<glm::vec3>& input, const std::vector<float>& along,
                   const LineStyle& style, const glm::vec3& towardsCamera) {
    std::vector<glm::vec3> points = input;
    std::vector<float> place = along;
    if (points.size() < 2) return;
    if (place.size() != points.size()) {
        // By length, so a bend does not squeeze the gradient.
        if (style.loop) points.push_back(points.front());
        place.assign(points.size(), 0.0f);
        float total = 0.0f;
        for (size_t i = 1; i < points.size(); ++i) {
            total += glm::length(points[i] - points[i - 1]);
            place[i] = total;
        }
        // Segments of length 1 and 3 give places 0, 0.25 and 1. If all points coincide the total
        // is 0 and every place stays 0.
        for (float& p : place)
            p = total > 0.0f ? p / total : 0.0f;
    } else if (style.loop) {
        // The repeated first point closes the ring and takes place 1.
        points.push_back(points.front());
        place.push_back(1.0f);
    }
    const glm::vec3 view =
        glm::length(towardsCamera) > 0.0f ? glm::normalize(towardsCamera) : glm::vec3(0.0f, 0.0f, -1.0f);
    const size_t n = points.size();
    std::vector<uint32_t> tris;
    for (size_t i = 0; i < n; ++i) {
        // The side direction at a joint averages its two segments' directions.
        glm::vec3 dir(0.0f);
        if (i + 1 < n) dir += points[i + 1] - points[i];
        if (i > 0) dir += points[i] - points[i - 1];
        // At a hairpin the two directions cancel, so the incoming segment decides.
        if (glm::length(dir) < 1e-6f) dir = i > 0 ? points[i] - points[i - 1] : glm::vec3(1, 0, 0);
        glm::vec3 side = glm::cross(dir, view);
        // A line pointing straight at the camera has no cross product to use.
        side = glm::length(side) > 1e-6f ? glm::normalize(side) : glm::vec3(0.0f, 1.0f, 0.0f);
        const float t = place[i];
        const float half = (style.width ? style.width(t) : 1.0f) * 0.5f;
        const glm::vec4 c = (style.color ? style.color(t) : Color::white()).ToVec4();
        mesh.vertices.push_back(points[i] - side * half);
        mesh.vertices.push_back(points[i] + side * half);
        mesh.uv.emplace_back(t, 0.0f);
        mesh.uv.emplace_back(t, 1.0f);
        mesh.colors.push_back(c);
        mesh.colors.push_back(c);
        mesh.normals.push_back(view);
        mesh.normals.push_back(view);
        if (i + 1 < n) {
            // Point i owns vertices 2i and 2i + 1.
            const auto b = static_cast<uint32_t>(i * 2);
            tris.insert(tris.end(), {b, b + 2, b + 3, b, b + 3, b + 1});
        }
    }
    mesh.SetTriangles(std::move(tris));
    mesh.RecalculateBounds();
}

} // namespace engine
