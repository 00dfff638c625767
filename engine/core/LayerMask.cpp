#include "engine/core/LayerMask.h"

#include <array>

namespace engine {
namespace {

// The engine's own layers first (0-5), then the game's.
constexpr std::array<std::string_view, LayerMask::kLayerCount> kNames = {
    "Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "Hide", "SceneItem",
    "Island",  "Board",         "Effect",         "", "",      "",   "",     "",
    "",        "",              "",               "", "",      "",   "",     "",
    "",        "",              "",               "", "",      "",   "",     ""};

} // namespace

int32_t LayerMask::NameToLayer(std::string_view name) {
    if (name.empty()) return -1;
    for (int32_t i = 0; i < kLayerCount; ++i)
        if (kNames[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int32_t layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return std::string(kNames[static_cast<size_t>(layer)]);
}

int32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (std::string_view n : names) {
        const int32_t layer = NameToLayer(n);
        if (layer >= 0) mask |= 1u << layer;
    }
    return static_cast<int32_t>(mask);
}

} // namespace engine
