/*
 * Keeps the enabled volumes in one shared list of non-owning pointers and picks the bloom from it.
 * Enabling appends and disabling removes, so the list stays in enabling order, which settles ties.
 */
#include "engine/render/Volume.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<Volume*>& Enabled() {
    static std::vector<Volume*> volumes;
    return volumes;
}

} // namespace

VolumeProfile& Volume::profile() {
    if (!profile_) profile_ = std::make_shared<VolumeProfile>();
    return *profile_;
}

void Volume::OnEnable() {
    auto& list = Enabled();
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void Volume::OnDisable() {
    auto& list = Enabled();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

const std::vector<Volume*>& Volume::enabledVolumes() {
    return Enabled();
}

std::optional<Bloom> Volume::EffectiveBloom() {
    const Volume* winner = nullptr;
    for (const Volume* v : Enabled())
        if (winner == nullptr || v->priority >= winner->priority) winner = v;
    // The winner alone decides: if it has no profile or active bloom, volumes of lower priority
    // are not tried.
    if (winner == nullptr || !winner->profile_) return std::nullopt;
    const Bloom* bloom = winner->profile_->TryGetBloom();
    if (bloom == nullptr || !bloom->active) return std::nullopt;
    Bloom result = *bloom;
    // Intensity 2 at weight 0.5 gives 1; a negative intensity counts as 0.
    result.intensity = std::max(0.0f, bloom->intensity) * std::clamp(winner->weight, 0.0f, 1.0f);
    return result;
}

} // namespace engine
