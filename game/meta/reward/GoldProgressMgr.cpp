/*
 * Decides when a box pays and how large the next one is, from the counts kept in goldProgressData.
 * For each win, CheckAddGoldAsset must run before AddGoldProgress, which wraps a full box to 0 and
 * so hides that it was full.
 */
#include "game/meta/reward/GoldProgressMgr.h"

#include "game/meta/assets/PlayerAssetMgr.h"
#include "game/meta/reward/GoldBoxConst.h"

namespace game {

GoldProgressMgr::GoldProgressMgr() : goldProgressData(BaseSaveCtrl::Create<GoldProgressData>(*this)) {
    // The box size before anything can write the progress, which wraps at it.
    UpdateLevelsToObtainGold();
}

void GoldProgressMgr::Initialize() {
    UpdateLevelsToObtainGold();
    UILevelsToObtainGold = levelsToObtainGold_;
}

void GoldProgressMgr::UpdateLevelsToObtainGold() {
    const auto& list = GoldBoxConst::FIXED_LEVEL_TO_OPEN_GOLD_BOX_LIST;
    const int32_t times = goldProgressData->ObtainedTimes();
    // Counts 0 to 3 read 6, 6, 9, 9 from the list; from 4 on the size is 12.
    levelsToObtainGold_ = times < static_cast<int32_t>(list.size()) ? list[static_cast<size_t>(times)]
                                                                    : GoldBoxConst::FIXED_LEVELS_TO_OPEN_GOLD_BOX;
}

void GoldProgressMgr::CheckAddGoldAsset() {
    if (ProgressWillFinish()) AddMultipleGoldAsset(1);
}

void GoldProgressMgr::AddMultipleGoldAsset(int32_t factor) {
    PlayerAssetMgr::Instance().AddAsset(AssetType::GoldCoin, factor * GoldBoxConst::REWARDED_GOLD_COINS);
}

void GoldProgressMgr::AddGoldProgress() {
    // Both display values are taken before the write, which may change size and progress. At 5 of
    // 6 they become 6 and 6, while the stored progress becomes 0.
    UILevelsToObtainGold = levelsToObtainGold_;
    UIGoldProgress = goldProgressData->GoldProgress() % UILevelsToObtainGold + 1;
    goldProgressData->AddProgress();
}

} // namespace game
