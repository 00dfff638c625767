// Post-processing volumes: a profile of effect overrides (bloom) that applies, with its weight, to
// every camera drawing with high dynamic range while the volume is enabled. Of several, the one of
// the highest priority wins (the most recently enabled on a tie).
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

struct Bloom {
    bool active = true;
    float intensity = 0.0f;
    // Brightness above which light blooms (1 is the top of the ordinary range).
    float threshold = 1.0f;
    // How far the light spreads, 0 to 1.
    float scatter = 0.7f;
};

class VolumeProfile {
public:
    std::optional<Bloom> bloom;
    // The bloom override, or null when the profile has none.
    Bloom* TryGetBloom() { return bloom ? &*bloom : nullptr; }
    const Bloom* TryGetBloom() const { return bloom ? &*bloom : nullptr; }
};

class Volume : public Behaviour {
public:
    float weight = 1.0f;
    float priority = 0.0f;

    const std::shared_ptr<VolumeProfile>& sharedProfile() const { return profile_; }
    void SetSharedProfile(std::shared_ptr<VolumeProfile> profile) { profile_ = std::move(profile); }
    // The profile, made empty on first use.
    VolumeProfile& profile();

    void OnEnable() override;
    void OnDisable() override;
    const char* TypeName() const override { return "Volume"; }

    // The bloom in effect: the winning volume's, its intensity times the volume's weight (clamped
    // to 0..1); none when no enabled volume has an active bloom.
    static std::optional<Bloom> EffectiveBloom();
    static const std::vector<Volume*>& enabledVolumes();

private:
    std::shared_ptr<VolumeProfile> profile_;
};

} // namespace engine
