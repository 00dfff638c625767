// The gold box: fills by one step with every won level and pays its coins when full. Holds the
// current box size and, for the win popup, the size and progress of the box the last win counted
// into.
#pragma once

#include <cstdint>
#include <memory>

#include "game/framework/core/Singleton.h"
#include "game/meta/reward/GoldProgressData.h"

namespace game {

class GoldProgressMgr : public Singleton<GoldProgressMgr> {
public:
    // What the win popup shows for the last win; both 0 until set.
    int32_t UILevelsToObtainGold = 0;
    int32_t UIGoldProgress = 0;

    void Initialize();
    // The size of the box numbered ObtainedTimes (from 0): the fixed list, then the later size.
    void UpdateLevelsToObtainGold();
    int32_t LevelsToObtainGold() const { return levelsToObtainGold_; }
    // The next win fills the box.
    bool ProgressWillFinish() const { return goldProgressData->GoldProgress() + 1 == levelsToObtainGold_; }
    void CheckAddGoldAsset();
    // Adds factor times the box's coins to the gold coins; raises no event.
    void AddMultipleGoldAsset(int32_t factor);
    void AddGoldProgress();
    int32_t GetGoldProgress() const { return goldProgressData->GoldProgress(); }

    std::unique_ptr<GoldProgressData> goldProgressData;

private:
    friend class Singleton<GoldProgressMgr>;
    GoldProgressMgr();

    int32_t levelsToObtainGold_ = 0;
};

} // namespace game
