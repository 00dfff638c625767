/*
 * Holds a sound as both its original file bytes and a decoded chunk that the clip owns. Unloading
 * frees only the chunk; loading decodes the kept bytes again.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSystem.h"

namespace engine {

// Defined only here, so other code cannot create one to call the constructor, which is public for
// make_shared.
struct AudioClip::Private {};

AudioClip::AudioClip(const Private&, std::string name, Bytes file, Mix_Chunk* chunk)
    : Asset(std::move(name)), file_(std::move(file)), chunk_(chunk), samples_(AudioDevice::FrameCount(chunk)),
      state_(AudioDataLoadState::Loaded) {}

AudioClip::~AudioClip() {
    AudioDevice::Free(chunk_);
}

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::string name, Bytes bytes, std::string& error) {
    Mix_Chunk* chunk = AudioDevice::Decode(bytes, error);
    if (chunk == nullptr) return nullptr;
    return std::make_shared<AudioClip>(Private{}, std::move(name), std::move(bytes), chunk);
}

int32_t AudioClip::frequency() const {
    return AudioDevice::kFrequency;
}

bool AudioClip::LoadAudioData() {
    // A clip whose last decode failed has no chunk, so calling again retries.
    if (chunk_ != nullptr) return true;
    std::string error;
    chunk_ = AudioDevice::Decode(file_, error);
    state_ = chunk_ != nullptr ? AudioDataLoadState::Loaded : AudioDataLoadState::Failed;
    return chunk_ != nullptr;
}

void AudioClip::UnloadAudioData() {
    // Sources stop before the chunk goes, so none is left playing a clip without data.
    if (AudioSystem* system = AudioSystem::Existing()) system->StopClip(*this);
    AudioDevice::Free(chunk_);
    chunk_ = nullptr;
    state_ = AudioDataLoadState::Unloaded;
}

} // namespace engine
