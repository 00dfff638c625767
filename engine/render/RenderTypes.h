// Registers the render components (cameras, lights, mesh filters and renderers) and the effect
// renderers with the prefab type registry, with their serialised fields:
//
// {"type": "Camera", "fields": {"orthographic": true, "clearFlags": "SolidColor", "backgroundColor": "#102030"}}
// {"type": "MeshFilter", "fields": {"mesh": "HexPrism"}}
// {"type": "MeshRenderer", "fields": {"materials": [{"shader": "Lit", "color": [1, 0.5, 0, 1]}]}}
#pragma once

namespace engine {

class RenderTypes {
public:
    // Safe to call more than once; call again after the registry starts afresh.
    static void Register();
};

} // namespace engine
