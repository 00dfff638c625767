// A sound asset: a WAV or OGG file from a bundle or the built-in resources, decoded for the sound
// device, with its length. Its sound data can be let go and brought back; letting it go stops
// every source that plays it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"

struct Mix_Chunk;

namespace engine {

enum class AudioDataLoadState { Unloaded, Loaded, Failed };

class AudioClip final : public Asset, public std::enable_shared_from_this<AudioClip> {
public:
    static constexpr const char* kAssetType = "AudioClip";
    static bool Accepts(std::string_view kind) { return kind == kAssetType; }
    // Null with the reason when the bytes are no sound the device can decode.
    static std::shared_ptr<AudioClip> FromBytes(std::string name, Bytes bytes, std::string& error);

    ~AudioClip() override;
    const char* AssetType() const override { return kAssetType; }

    // Seconds, and sound frames at `frequency()`; known while the data is unloaded too.
    float length() const { return static_cast<float>(static_cast<double>(samples_) / frequency()); }
    double lengthExact() const { return static_cast<double>(samples_) / frequency(); }
    int64_t samples() const { return samples_; }
    int32_t frequency() const;

    AudioDataLoadState loadState() const { return state_; }
    // Decodes the file again after an unload; true when the data is there.
    bool LoadAudioData();
    // Stops every source that plays this clip, then frees the decoded sound.
    void UnloadAudioData();

    // The decoded sound, or null while unloaded.
    Mix_Chunk* chunk() const { return chunk_; }

    struct Private;
    AudioClip(const Private&, std::string name, Bytes file, Mix_Chunk* chunk);

private:
    Bytes file_;
    Mix_Chunk* chunk_ = nullptr;
    int64_t samples_ = 0;
    AudioDataLoadState state_ = AudioDataLoadState::Unloaded;
};

} // namespace engine
