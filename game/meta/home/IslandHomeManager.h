// The home page's island half: the two modes (play mode with the island small, arrows and swipes
// paging through the islands; build mode zoomed in on the island being built), the taps that
// switch them, the clean-up before a level, and the carousel's way back to the page.
#pragma once

#include <cstdint>

#include "engine/core/Action.h"
#include "engine/core/Object.h"
#include "game/meta/home/IslandHomeView.h"
#include "game/meta/island/IslandState.h"

namespace engine {
class Player;
}

namespace game {

class FrameHandler;

class IslandHomeManager {
public:
    static constexpr float ANI_TIME = 0.5f;
    static constexpr float ANI_SCALE = 1.1f;

    ~IslandHomeManager();

    void Init(IslandHomeView* view, const engine::Action<bool>& onEnterBuildStateChange);
    void RegisterIslandAction();
    void UnRegisterIslandAction();
    // Lets go of every callback the run-long carousel holds on this half.
    void Release();
    void OnShow();
    void LoadScene(const engine::Action<>& endAction);
    void SetIslandOpenState(IslandEnterState state, bool isAni, bool force);
    void SetBuildBtnInfo();
    void OnSceneIndexChange(int32_t index);

    void OnClickLeftArrow();
    void OnClickRightArrow();
    void OnClickOpenIslandState();
    void OnClickCloseIslandState();
    void OnClickNailMan();
    // Every frame while the page shows: the mascot's button over the mascot.
    void MoveNailManBtn();
    void EnterCoreplay();

    // The home guide: the finger target over the build button at the first build mode, and the
    // panel pointing back to the next level at the following change to play mode.
    void CheckShowBuildingGuide();
    void OnBuildingGuideBtnDown();
    void OnBuildingGuideBtnUp();
    void CheckShowHomeGuide();
    void CloseHomeGuidePanel();
    bool IsBuildingGuideOpen() const { return isBuildingGuideOpen; }
    bool WillHomeGuideOpen() const { return willHomeGuideOpen; }

    IslandEnterState IslandOpenState() const { return islandOpenState_; }
    float SwitchAnchoredPosY() const { return switchAnchoredPosY_; }
    // 2340 minus the canvas height, kept within 0..420: how much shorter than the tallest design.
    static float ShortBy(float canvasHeight);

private:
    void ApplyEndState(bool open, bool hasBuildCoin);
    void ApplyStillState(bool open);

    engine::Ref<IslandHomeView> view_;
    engine::Action<bool> onEnterBuildStateChange_;
    IslandEnterState islandOpenState_ = IslandEnterState::Closed;
    float switchAnchoredPosY_ = 0.0f;
    int32_t delayTriggerID_ = -1;
    bool registered_ = false;
    bool isBuildingGuideOpen = false;
    bool willHomeGuideOpen = false;
    FrameHandler* nailManBtnHandler_ = nullptr;
    engine::Player* handlerOwner_ = nullptr;
};

} // namespace game
