// Registers the animation components with the prefab type registry, so prefabs can carry them:
//
// {"type": "Animator", "fields": {"defaultState": "Idle", "speed": 1,
//   "states": [{"name": "Idle", "clip": {...clip JSON...}, "speed": 1}, {"name": "Hit", "clip":
//   "anim/Hit"}]}}
// {"type": "Animation", "fields": {"clip": "Open", "playAutomatically": false, "wrapMode": "Once",
//   "clips": [{"name": "Open", "clip": {...}}, {"name": "Close", "clip": "anim/Close"}]}}
//
// A clip is its JSON inline, or the path of a built-in resource (an .anim file).
#pragma once

namespace engine {

class AnimationTypes {
public:
    // Safe to call more than once; call again after the registry starts afresh.
    static void Register();
};

} // namespace engine
