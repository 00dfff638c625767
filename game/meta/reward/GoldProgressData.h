// The gold box's save controller: the progress into the current box and the boxes filled. Writing
// the progress wraps it at the current box size, which its manager keeps; a full box counts one
// more box and has the manager pick the next size.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/framework/save/BaseSaveCtrl.h"
#include "game/meta/reward/GoldBoxSaveData.h"

namespace game {

class GoldProgressMgr;

class GoldProgressData : public BaseSaveCtrl {
public:
    explicit GoldProgressData(GoldProgressMgr& InOwner) : owner_(InOwner) {}

    GoldBoxSaveData saveData;

    int32_t GoldProgress() const { return saveData.GoldProgress; }
    // A negative value is ignored; the box size is the owner's.
    void SetGoldProgress(int32_t value);
    int32_t ObtainedTimes() const { return saveData.ObtainedTimes; }
    void AddProgress() { SetGoldProgress(GoldProgress() + 1); }

    std::string SaveContentKey() const override;
    void LoadProfile(std::string_view InRecordContent) override;
    std::string GetSaveProfile() override;

private:
    GoldProgressMgr& owner_;
};

} // namespace game
