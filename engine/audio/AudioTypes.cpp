/*
 * Tells the prefab type registry how to build audio components and fill their fields from JSON.
 * Simple fields go straight to the setters, so a volume from a prefab is clamped as well, while
 * the clip needs a custom step that turns a resource path into a loaded clip.
 */
#include "engine/audio/AudioTypes.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/assets/TypeRegistration.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"

namespace engine {

void AudioTypes::Register() {
    TypeRegistry::Register<AudioSource>("AudioSource")
        .Field("loop", &AudioSource::SetLoop)
        .Field("volume", &AudioSource::SetVolume)
        .Field("mute", &AudioSource::SetMute)
        .Field("playOnAwake", &AudioSource::SetPlayOnAwake)
        .Custom("clip", [](AudioSource& source, const nlohmann::json& j, const PrefabContext&) {
            // An explicit null clears the clip and counts as success.
            if (j.is_null()) {
                source.SetClip(nullptr);
                return true;
            }
            if (!j.is_string()) return false;
            AudioClip* clip = Resources::Load<AudioClip>(j.get<std::string>());
            if (clip == nullptr) {
                Log::Error("AudioSource: no audio clip at " + j.get<std::string>());
                return false;
            }
            // Load returns a plain pointer; shared_from_this lets the source share ownership with
            // the clip's existing owner.
            source.SetClip(clip->shared_from_this());
            return true;
        });
    TypeRegistry::Register<AudioListener>("AudioListener");
}

} // namespace engine
