// The island carousel on the home page: three platforms side by side under a sliding content,
// the middle one holding the scene in focus. A move loads the target scene (in full, as its
// preview, or the closing placeholder) onto the side platform, turns the platforms, slides the
// content one platform over and empties the sides. It also opens the next island when the current
// one is finished, and the download screen for a scene whose bundles are missing.
#pragma once

#include <cstdint>
#include <list>

#include "engine/core/Action.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/meta/island/IslandMapNode.h"
#include "game/meta/island/IslandMapResManager.h"
#include "game/meta/island/IslandNailManMgr.h"
#include "game/meta/island/IslandState.h"

namespace game {

class IslandMapView;
class IslandSceneItemManager;

class IslandMapManager {
public:
    using OpenStateAction = engine::Action<IslandEnterState, bool, bool>;

    void Init(engine::GameObject* sceneObj);
    // Shows the island and brings the current scene into focus; the end action runs once it is
    // placed, or at once when the next island is being unlocked instead.
    void LoadScene(const engine::Action<>& endAction);
    void ForceToStop();
    void OnClickRightBtn(bool InIsUnlock);
    void OnClickLeftBtn();
    void SetOpenAniState(IslandEnterState state, bool ani);
    void TryAutoNext() { OnClickRightBtn(true); }
    void OnDownloadBtnClicked() { ShowDownloadPop(CurSceneID); }
    bool CheckCurSceneIsComplete() const;
    bool CheckCurMapSceneIsCurBuildingScene() const;

    IslandSceneItemManager* GetCurSceneManager() const { return islandMapResManager.CurIslandSceneItemManager(); }
    void RegisterCurSceneChange(const engine::Action<>& action) { islandMapResManager.OnCurSceneChangeAction().Add(action); }
    void UnRegisterCurSceneChange(const engine::Action<>& action) {
        islandMapResManager.OnCurSceneChangeAction().Remove(action);
    }
    void RegisterAction(const engine::Action<int32_t>& action) { OnIndexChange.Add(action); }
    void UnRegisterAction(const engine::Action<int32_t>& action) { OnIndexChange.Remove(action); }
    void RegisterIslandOpenState(const OpenStateAction& action) { OnChangeIslandOpenState = action; }

    // max(1, the screen's aspect over the design's), in floating point; 1 without a width.
    static float CaculateScale(float screenWidth, float screenHeight);

    int32_t CurSceneIndex = 0;
    int32_t CurSceneID = 0;
    IslandSceneItemManager* CurShowingIsland = nullptr;
    float WorldPosInterval = 0.0f;
    engine::Event<int32_t> OnIndexChange;
    OpenStateAction OnChangeIslandOpenState;

    IslandMapView* View() const { return view_.Get(); }
    engine::Transform* SelfTrans() const { return selfTrans_.Get(); }
    IslandMapResManager& ResManager() { return islandMapResManager; }
    IslandNailManMgr& NailManMgr() { return islandNailManMgr; }
    const std::list<IslandMapNode>& Nodes() const { return mapNodeLinked; }
    IslandMapNode& MiddleNode() { return *std::next(mapNodeLinked.begin()); }
    // The island is shown on the home page (between LoadScene and ForceToStop).
    bool Shown() const;

private:
    enum class Toward { Next, Previous };

    void SwitchToCurScene(const engine::Action<>& endAction);
    void ShowPreScene(Toward toward, const engine::Action<>& endAction);
    void ShowRealScene(Toward toward, bool InIsUnlock);
    // Turns the platform list for the move and empties the platform that wrapped round.
    void TurnNodes(Toward toward);
    void OnChangeContentPosAni(Toward toward, bool InIsUnlock, const engine::Action<>& endAction);
    void OnDownloadComplete();
    void DoUnlockCurScene(int32_t sceneId);
    void ShowDownloadPop(int32_t sceneId);
    // The bubble shows over the island being built while it has steps left.
    void CheckShowBubble(int32_t index);
    void RefreshNodePos();
    bool CanShowInFull(int32_t sceneId) const;
    void IdleFxOf(IslandMapNode& node, bool on);
    void ShowNailMan(bool InAppear);
    static void AddMask();
    static void RemoveMask();

    engine::Ref<IslandMapView> view_;
    engine::Ref<engine::Transform> selfTrans_;
    IslandMapResManager islandMapResManager;
    IslandNailManMgr islandNailManMgr;
    std::list<IslandMapNode> mapNodeLinked;
    // Loads and timers in flight hold a weak copy, so one that lands after the run does nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace game
