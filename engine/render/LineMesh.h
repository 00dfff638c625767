// Builds the camera-facing strip that lines and trails draw: a quad per segment, widened across
// the direction towards the camera, with a width and a colour along the strip (0 at its start,
// 1 at its end).
#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Color.h"
#include "engine/render/Mesh.h"

namespace engine {

struct LineStyle {
    std::function<float(float)> width;
    std::function<Color(float)> color;
    bool loop = false;
};

// Fills `mesh` (already cleared) from world points; fewer than two points make no triangles.
// `along` gives each point's place on the strip (0..1); empty spaces them by length.
void BuildLineMesh(Mesh& mesh, const std::vector<glm::vec3>& points, const std::vector<float>& along,
                   const LineStyle& style, const glm::vec3& towardsCamera);

} // namespace engine
