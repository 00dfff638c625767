// The game's islands as designs: for each, its ground, what stands on it from the start, and its
// building steps in order (where each stands, what it is, how it moves once built); plus the
// "coming soon" placeholder that closes the chain.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/islandgen/MeshBuilder.h"

namespace tools {

enum class StepMotion { None, Spin, Bob };

struct StepDesign {
    std::string name;
    // Where the step stands in the scene; its model is built around that origin.
    Place place;
    std::function<void(MeshBuilder&)> build;
    bool smallHit = true;
    // A part that moves once the step is built (windmill blades turning, a boat bobbing).
    StepMotion motion = StepMotion::None;
    std::function<void(MeshBuilder&)> moving;
    glm::vec3 movingPivot{0.0f};
};

struct IslandDesign {
    int32_t sceneId = 0;
    std::string sceneName;
    bool night = false;
    float bloomIntensity = 0.0f;
    // The grey-able ground and everything standing on it from the start, around the island's centre.
    std::function<void(MeshBuilder&)> ground;
    // Water and anything else that never turns grey.
    std::function<void(MeshBuilder&)> sea;
    std::vector<StepDesign> steps;
    bool canBuild = true;
};

// Scenes 1 to 5, then 9999.
const std::vector<IslandDesign>& IslandDesigns();
const IslandDesign* FindIslandDesign(int32_t sceneId);

} // namespace tools
