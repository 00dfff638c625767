// Registers the UI components with the prefab type registry, with their serialised fields, so
// screens can be described in JSON; the render and physics modules register their own components
// first (RenderTypes, PhysicsTypes), since screens hold cameras, meshes and colliders too:
//
// {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}
// {"type": "Image", "fields": {"sprite": "builtin:panel", "type": "Sliced", "color": "#FFCC00"}}
// {"type": "Text", "fields": {"text": "Hi", "font": "ar", "fontSize": 48, "alignment": "MiddleCenter"}}
//
// Colours are "#RRGGBB[AA]" or [r, g, b, a]; enums are their names or numbers; sprites are
// "builtin:<name>" (panel, round, white) or a PNG path under the built-in resources.
#pragma once

namespace engine {

class UITypes {
public:
    // Safe to call more than once; call again after the registry starts afresh.
    static void Register();
};

} // namespace engine
