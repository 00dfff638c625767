/*
 * Passes requests on to gameData, which holds the level's state, and then announces starts,
 * restarts and undos on the event hub, so handlers find the model already changed. The level clock
 * runs between OnGameTimeResume and OnGameTimePause, and the pause also saves. A win has two
 * halves: OnDataWin records and rewards it, and OnUIWin tells the listeners afterwards.
 */
#include "game/coreplay/level/CoreplayMgr.h"

#include "engine/core/Seam.h"
#include "game/coreplay/level/CoreplayEventHub.h"
#include "game/coreplay/model/CoreplayPorts.h"
#include "game/shell/events/GameEventHub.h"
#include "game/shell/settings/RateMgr.h"

namespace game {

int32_t CoreplayLevelProgress::PlayedLevelCount() {
    // HasInstance is asked first, so that reading the count does not itself create the controller.
    return CoreplayMgr::HasInstance() && CoreplayMgr::Instance().gameData ? CoreplayMgr::Instance().PlayedLevelCount()
                                                                          : 0;
}

CoreplayMgr::CoreplayMgr() : gameData(BaseSaveCtrl::Create<GameDataCtrl>()) {}

int32_t CoreplayMgr::GetCurrentLevelNuts() const {
    int32_t nuts = 0;
    // Recording a win leaves the containers in place, so this count still holds when the win is
    // paid out.
    for (const ContainerData* c : gameData->containers)
        nuts += static_cast<int32_t>(c->fillers.size());
    return nuts;
}

bool CoreplayMgr::CheckShowSpecialLevel() const {
    if (CurLevelKind() == LevelKind::SpecialLevel) return false;
    const int32_t sinceEighth = PlayedLevelCount() - 8;
    // The lower bound matters because -5 % 5 is also 0: without it, 3 played levels would pass.
    // With 13 played the difference is 5 and the level is offered; with 9 it is 1 and it is not.
    return sinceEighth >= 0 && sinceEighth % 5 == 0;
}

void CoreplayMgr::Initialize() {
    gameData->Initialize();
}

void CoreplayMgr::StartNewMainGame(const std::string& InEntryType) {
    gameData->StartNewGame(LevelKind::MainLevel, InEntryType);
    // Raised even when the level could not be loaded; handlers then find no containers.
    CoreplayEventHub::Instance().Trigger(CoreplayEvent::GameStart);
}

void CoreplayMgr::StartNewSpecialGame() {
    gameData->StartNewGame(LevelKind::SpecialLevel, "Win_Special");
    CoreplayEventHub::Instance().Trigger(CoreplayEvent::GameStart);
}

void CoreplayMgr::RestartGame() {
    gameData->RestartGame();
    CoreplayEventHub::Instance().Trigger(CoreplayEvent::GameRestart);
}

void CoreplayMgr::LeaveSpecialLevel() {
    // With the quit time cleared, the next StartNewGame does not log a second end, "Quit", for
    // this level.
    gameData->ClearSpecialQuitTime();
    engine::Seam<LevelAnalyticsPort>::Get().LogLevelEndEvent(*gameData, "Leave");
}

bool CoreplayMgr::ExcuteUndo() {
    const bool undone = gameData->ExcuteUndo();
    if (undone) CoreplayEventHub::Instance().Trigger(CoreplayEvent::ExcuteUndo);
    return undone;
}

bool CoreplayMgr::AddContainer() {
    return gameData->AddContainer(1);
}

PourAnswer CoreplayMgr::Pour(int32_t InSource, int32_t InTarget) {
    return gameData->Pour(InSource, InTarget);
}

void CoreplayMgr::AddUndoInfo(ContainerData* InSource, ContainerData* InTarget, int32_t InCount) {
    gameData->AddUndoInfo(InSource, InTarget, InCount);
}

void CoreplayMgr::OnGameTimeResume() {
    if (CurLevelKind() == LevelKind::SpecialLevel) gameData->ClearSpecialQuitTime();
    gameData->SetGameStartTime();
}

void CoreplayMgr::OnGameTimePause() {
    // Only a special level still being played can be quit; a won one (its win popup up while the
    // screen hides) has already reported its end.
    if (CurLevelKind() == LevelKind::SpecialLevel && CheckSaveData()) gameData->RecordSpecialQuitTime();
    // Added before the save, so that the stored duration includes the stretch that just ended.
    gameData->AddGameDuration();
    gameData->ImmediateSave();
}

void CoreplayMgr::OnDataWin() {
    // Comes first because it raises the played count of a main win, which the meta game's steps
    // below can already read.
    gameData->OnGameWin();
    AddPlayerAsset();
    CoreplayMetaPort& meta = engine::Seam<CoreplayMetaPort>::Get();
    meta.AddGoldProgress();
    RateMgr::Instance().CheckUpdateRateData();
    meta.UpdateThemeProgressUIData();
    meta.CheckAndUnlockThemeItem();
    // The win, its coins, the gold box and the theme progress reach the disk now, together: a kill
    // after the win popup can lose none of them, nor keep one without the others.
    gameData->ImmediateSave();
    meta.TryDownloadMoreTheme();
    meta.TryDownloadMoreSceneRes();
}

void CoreplayMgr::AddPlayerAsset() {
    CoreplayMetaPort& meta = engine::Seam<CoreplayMetaPort>::Get();
    meta.AddAsset(AssetType::BuildingCoin, GetCurrentLevelNuts());
    meta.CheckAddGoldAsset();
    GameEventHub::Instance().Trigger(GameEvent::UpdateAssetText, AssetType::BuildingCoin);
    GameEventHub::Instance().Trigger(GameEvent::UpdateAssetText, AssetType::GoldCoin);
}

void CoreplayMgr::OnUIWin() {
    CoreplayEventHub::Instance().Trigger(CoreplayEvent::GameWinPure);
}

void CoreplayMgr::CheatStartLevel(LevelKind InLevelKind, int32_t InLevelIndex) {
    gameData->CheatStartNewGame(InLevelKind, InLevelIndex);
    CoreplayEventHub::Instance().Trigger(CoreplayEvent::GameStart);
}

void CoreplayMgr::CheatWin() {
    OnDataWin();
    OnUIWin();
}

} // namespace game
