/*
 * Turns layer names into indices and back through one fixed table, and builds bit masks on top of
 * the same name lookup.
 */
#include "engine/core/LayerMask.h"

#include <array>

namespace engine {
namespace {

// Indices are stored in scene files: new names go at the end.
constexpr std::array<std::string_view, 5> kNames = {"Default", "UI", "Water", "SceneItem", "Hide"};

} // namespace

int32_t LayerMask::NameToLayer(std::string_view name) {
    if (name.empty()) return -1;
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<int32_t>(i);
    return -1;
}

std::string_view LayerMask::LayerToName(int32_t layer) {
    if (layer < 0 || static_cast<size_t>(layer) >= kNames.size()) return {};
    return kNames[static_cast<size_t>(layer)];
}

int32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (const std::string_view name : names) {
        const int32_t layer = NameToLayer(name);
        // An unknown name gives -1, which must not reach the shift. Water (2) and SceneItem (3)
        // give 4 | 8 = 12.
        if (layer >= 0) mask |= 1u << static_cast<uint32_t>(layer);
    }
    return static_cast<int32_t>(mask);
}

} // namespace engine
