/*
 * Raises and lowers the audio system's listener count; disabling looks the system up through
 * Existing, which never creates one.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

void AudioListener::OnEnable() {
    if (AudioSystem* system = AudioSystem::Current()) system->ListenerEnabled(true);
}

void AudioListener::OnDisable() {
    if (AudioSystem* system = AudioSystem::Existing()) system->ListenerEnabled(false);
}

} // namespace engine
