// Registers the effect renderers (particle systems and their renderer, lines, trails, sprites)
// with the prefab type registry, with their serialised fields:
//
// {"type": "ParticleSystem", "fields": {"startLifetime": [0.5, 1], "startColor": [1, 0.8, 0, 1],
//   "bursts": [{"time": 0, "count": 20}], "simulationSpace": "World", "colorOverLifetime": {...}}}
// {"type": "TrailRenderer", "fields": {"time": 0.4, "startWidth": 0.2, "colorGradient": {...}}}
//
// Ranges are a number or [min, max]; colours [r, g, b] or [r, g, b, a]; enums their names.
#pragma once

namespace engine {

class EffectTypes {
public:
    // Safe to call more than once; call again after the registry starts afresh.
    static void Register();
};

} // namespace engine
