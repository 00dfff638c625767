// The player's mixer: keeps the playing sources on mixer channels of the sound device, ends the
// ones whose clip ran out on the engine's unscaled clock, and records what played when, so a
// headless run can tell what a player heard.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Player.h"

namespace engine {

class AudioClip;
class AudioSource;

class AudioSystem final : public PlayerSystem {
public:
    // One play of a clip: start and end on the unscaled clock; no end while it still plays.
    struct PlayRecord {
        std::string clip;
        int32_t source = 0; // the source's instance id
        double start = 0.0;
        std::optional<double> end;
        bool loop = false;
        float volume = 1.0f;
    };
    // The newest records are kept, the oldest dropped past this many.
    static constexpr size_t kMaxRecords = 1024;

    explicit AudioSystem(Player& player);
    ~AudioSystem() override;

    // The running player's system (made on first use), or null when no player runs.
    static AudioSystem* Current();
    // The running player's system when it has one; never makes one.
    static AudioSystem* Existing();

    const std::deque<PlayRecord>& played() const { return records_; }
    // Sources playing now, in the order they started.
    std::vector<AudioSource*> Playing() const;
    bool hasListener() const { return listeners_ > 0; }

    // Ends the sources whose clip ran out; runs in the Animate phase of every frame.
    void Tick();
    void StopClip(const AudioClip& clip);

    // For sources and listeners.
    void Started(AudioSource& source);
    void Ended(AudioSource& source, double endTime);
    void VolumeChanged(AudioSource& source);
    void ListenerEnabled(bool enabled);

private:
    int32_t TakeChannel();
    void ApplyVolumes();

    Player& player_;
    int32_t hook_ = 0;
    std::vector<Ref<AudioSource>> playing_;
    std::vector<bool> channelUsed_;
    std::deque<PlayRecord> records_;
    int32_t listeners_ = 0;
};

} // namespace engine
