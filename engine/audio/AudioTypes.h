// Registers the audio components with the prefab type registry, so prefabs can carry them:
//
// {"type": "AudioSource", "fields": {"clip": "Audio/Chime", "loop": false, "volume": 0.8,
//   "mute": false, "playOnAwake": true}}
// {"type": "AudioListener"}
//
// A clip is the path of a built-in resource (a .wav or .ogg file).
#pragma once

namespace engine {

class AudioTypes {
public:
    // Safe to call more than once; call again after TypeRegistry::ResetForTests.
    static void Register();
};

} // namespace engine
