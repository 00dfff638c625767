// The game's named layers: every game object is on one layer (by index) and cameras draw a mask of
// layers. The names are fixed here, as the project's settings; other layers are unnamed.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

class LayerMask {
public:
    static constexpr int32_t kLayerCount = 32;

    // The index of the layer of that name; -1 for a name no layer has.
    static int32_t NameToLayer(std::string_view name);
    // The name of the layer; empty for an unnamed layer or an index out of range.
    static std::string_view LayerToName(int32_t layer);
    // The mask of the named layers (bit n for layer n); unknown names add nothing.
    static int32_t GetMask(std::initializer_list<std::string_view> names);
};

} // namespace engine
