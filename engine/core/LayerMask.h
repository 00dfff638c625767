// Layer names: a fixed table from the 32 object layers to their names (Default, UI, Hide, ...),
// and culling masks made from names, so cameras and objects can name layers instead of numbers.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LayerMask {
public:
    static constexpr int32_t kLayerCount = 32;
    // The layer with that name, or -1 when the table has none.
    static int32_t NameToLayer(std::string_view name);
    // The name of the layer, or "" for a layer without one or out of range.
    static std::string LayerToName(int32_t layer);
    // The mask with the bit of every named layer; unknown names add nothing.
    static int32_t GetMask(std::initializer_list<std::string_view> names);
};

} // namespace engine
