// How the audio parts load a clip from a local or remote bundle and give it back: each load holds
// the bundle once, and each release lets go of the clip's sound and gives that hold back.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace game {

class AudioClipLoader {
public:
    // The clip, or null; a load that fails gives its hold back at once.
    static std::shared_ptr<engine::AudioClip> Load(const std::string& InPath, const std::string& InName,
                                                   bool InIsLocal);
    // Unloads the clip's sound (stopping its sources) and releases the bundle, not forced.
    static void Release(const std::shared_ptr<engine::AudioClip>& InClip, const std::string& InPath,
                        bool InIsLocal);
};

} // namespace game
