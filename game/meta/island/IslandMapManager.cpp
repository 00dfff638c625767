/*
 * Moves the island carousel by changing the focused index and id first, then loading that scene
 * onto a side platform, and only in the load's callback turning the platform list and sliding the
 * content. The list order is the layout: front is left, the second node is the focus, back is
 * right. Touches are masked during each load and again during each slide, and index listeners are
 * told once the new scene is in place. An unlock without a move takes another path, replacing what
 * stands on the middle platform. Callbacks hold a weak flag and give their mask back before they
 * test it.
 */
#include "game/meta/island/IslandMapManager.h"

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "game/framework/ui/ScreenAdapter.h"
#include "game/meta/island/IslandCameraScale.h"
#include "game/meta/island/IslandConfigMgr.h"
#include "game/meta/island/IslandConst.h"
#include "game/meta/island/IslandCtrl.h"
#include "game/meta/island/IslandInputBlocker.h"
#include "game/meta/island/IslandMgr.h"
#include "game/meta/island/IslandSceneItemManager.h"
#include "game/meta/island/IslandSceneResMgr.h"
#include "game/meta/island/IslandToBuildCtr.h"
#include "game/meta/island/IslandViews.h"
#include "game/shell/render/CameraRenderMgr.h"
#include "game/shell/ui/UIManager.h"

namespace game {

namespace {

const std::vector<IslandItemConfig>& Chain() {
    return IslandConfigMgr::Instance().CurReliableSceneList;
}

// The step left of the first island gives index 0 - 1 = -1, which is refused here like an index
// past the end.
bool InChain(int32_t index) {
    return index >= 0 && static_cast<size_t>(index) < Chain().size();
}

// The shown scene's step list, from the scene resources' cache.
std::shared_ptr<const IslandSceneSO> SceneAsset(int32_t sceneId) {
    // The callback writes to this local by reference, so the load has to call back before it
    // returns. The result is null when the scene's resources are not all present, and callers pass
    // that null on to the background.
    std::shared_ptr<const IslandSceneSO> so;
    if (IslandSceneResMgr::Instance().CheckAllSceneResExist(sceneId))
        IslandSceneResMgr::Instance().LoadSceneSO(sceneId, [&so](const std::shared_ptr<const IslandSceneSO>& s) { so = s; });
    return so;
}

// Null while there is no save model, so every caller tests the result before using it.
IslandSaveModel* Save() {
    IslandMgr& islands = IslandMgr::Instance();
    return islands.HasSaveModel() ? &islands.IslandSaveModel() : nullptr;
}

} // namespace

// Each call needs one matching RemoveMask, or touches stay blocked. Both are static so that a
// callback can still give its mask back after the manager is gone.
void IslandMapManager::AddMask() {
    if (UIManager::HasInstance()) UIManager::Instance()->AddTouchMask();
}

void IslandMapManager::RemoveMask() {
    if (UIManager::HasInstance()) UIManager::Instance()->RemoveTouchMask();
}

float IslandMapManager::CaculateScale(float screenWidth, float screenHeight) {
    // Written as a negated comparison so that a NaN width is caught along with zero and negative
    // ones.
    if (!(screenWidth > 0.0f)) return 1.0f;
    // Were the design's aspect 1.6, a screen of aspect 2.0 would give 1.25, while one of 1.5 would
    // give 0.94 and be raised to 1.
    const float ratio = (screenHeight / screenWidth) / (ScreenAdapter::DesignHeight / ScreenAdapter::DesignWidth);
    return std::max(1.0f, ratio);
}

void IslandMapManager::Init(engine::GameObject* sceneObj) {
    if (sceneObj == nullptr) return;
    selfTrans_ = sceneObj->transform();
    view_ = sceneObj->GetComponent<IslandMapView>();
    islandMapResManager.Init(view_.Get(), &islandNailManMgr);
    const ScreenAdapter& screen = ScreenAdapter::Instance();
    const float factor = IslandCameraScale::Instance().PixelsPerUnit();
    // The interval is the screen's width in world units, widened for tall screens: 1080 pixels at
    // 100 per unit and a scale of 1.25 put the platforms 13.5 apart.
    WorldPosInterval = factor > 0.0f ? screen.ScreenWidth / factor * CaculateScale(screen.ScreenWidth, screen.ScreenHeight)
                                     : 0.0f;
    IslandMapView* view = view_.Get();
    // Without a view the platform list is never filled, which is why the moves below first test
    // that it holds three nodes.
    if (view == nullptr) return;
    const float i = WorldPosInterval;
    if (view->platLeft) view->platLeft->SetLocalPosition({-i, 0.0f, 0.0f});
    if (view->platMid) view->platMid->SetLocalPosition({0.0f, 0.0f, 0.0f});
    if (view->platRight) view->platRight->SetLocalPosition({i, 0.0f, 0.0f});
    if (view->moveContent) view->moveContent->SetLocalPosition({0.0f, 0.0f, 0.0f});
    mapNodeLinked.clear();
    // Left, middle, right is the order that MiddleNode, RefreshNodePos and TurnNodes rely on.
    mapNodeLinked.emplace_back(view->platLeft.Get());
    mapNodeLinked.emplace_back(view->platMid.Get());
    mapNodeLinked.emplace_back(view->platRight.Get());
    SetOpenAniState(IslandEnterState::Closed, false);
    RefreshNodePos();
    islandNailManMgr.Init();
    OnIndexChange.Add(engine::Action<int32_t>::Bind<&IslandMapManager::CheckShowBubble>(this));
}

// Compares the focused id but looks up completion by the focused index, so both must be updated
// before OnIndexChange is invoked.
void IslandMapManager::CheckShowBubble(int32_t /*index*/) {
    const IslandSaveModel* save = Save();
    const bool show = save != nullptr && CurSceneID == save->CurSceneId() && !CheckCurSceneIsComplete();
    IslandToBuildCtr::Instance().ShowBubbleWithAni(show, true);
}

bool IslandMapManager::Shown() const {
    const IslandMapView* view = view_.Get();
    return view != nullptr && view->sceneTotalParent && view->sceneTotalParent->gameObject()->activeSelf();
}

void IslandMapManager::RefreshNodePos() {
    // Positions come from list order alone: with an interval of 13.5 the nodes go to -13.5, 0 and
    // 13.5. Reordering the list therefore moves nothing on screen until this runs.
    float x = -WorldPosInterval;
    for (IslandMapNode& node : mapNodeLinked) {
        if (node.SelfTrans) node.SelfTrans->SetLocalPosition({x, 0.0f, 0.0f});
        x += WorldPosInterval;
    }
}

void IslandMapManager::SetOpenAniState(IslandEnterState state, bool ani) {
    if (IslandMapView* view = view_.Get(); view != nullptr && view->scaleContent)
        engine::Tweens::Kill(view->scaleContent.Get());
    CameraRenderMgr& cameras = CameraRenderMgr::Instance();
    // Only Closed selects the small camera size; any other state gets the big one.
    if (state == IslandEnterState::Closed) {
        cameras.ZoomIslandCamera(IslandConst::SmallIslandCameraSize(), IslandConst::ChangeSmallIslandSizeAniEase(), ani,
                                 IslandConst::ChangeSmallIslandSizeAniTime());
    } else {
        cameras.ZoomIslandCamera(IslandConst::BigIslandCameraSize(), IslandConst::ChangeBigIslandSizeAniEase(), ani,
                                 IslandConst::ChangeBigIslandSizeAniTime());
    }
}

bool IslandMapManager::CanShowInFull(int32_t sceneId) const {
    // The placeholder needs neither an unlock nor resources and counts as a full scene, so it
    // takes the ShowRealScene path and not the preview one.
    if (sceneId == IslandConst::DefaultSceneID) return true;
    return IslandMgr::Instance().GetIslandSceneUnlockState(sceneId) != IslandSceneUnlockState::Locked &&
           IslandSceneResMgr::Instance().CheckAllSceneResExist(sceneId);
}

void IslandMapManager::ShowNailMan(bool InAppear) {
    NailManMono* mono = islandNailManMgr.GetCurNailMan();
    if (mono == nullptr) return;
    // Hidden while its island unlocks, it pops in once the island is shown.
    mono->transform()->SetLocalScale(glm::vec3(InAppear ? 1.0f : 0.0f));
    if (InAppear) mono->DoAppearAni();
}

void IslandMapManager::IdleFxOf(IslandMapNode& node, bool on) {
    if (node.SceneItemManager != nullptr) node.SceneItemManager->SetIdleFXActive(on);
}

void IslandMapManager::LoadScene(const engine::Action<>& endAction) {
    RefreshNodePos();
    IslandMapView* view = view_.Get();
    if (view != nullptr && view->moveContent) view->moveContent->SetLocalPosition(glm::vec3(0.0f));
    // Activated before the switch because an unlock started there ends in OnDownloadComplete,
    // which does nothing unless Shown is true.
    if (view != nullptr && view->sceneTotalParent) view->sceneTotalParent->gameObject()->SetActive(true);
    SwitchToCurScene(endAction);
}

void IslandMapManager::SwitchToCurScene(const engine::Action<>& endAction) {
    IslandSaveModel* save = Save();
    // The end action runs even when there is nothing to show, so a caller waiting for it is not
    // left hanging.
    if (save == nullptr || mapNodeLinked.size() != 3) {
        if (endAction) endAction();
        return;
    }
    IslandSceneResMgr& res = IslandSceneResMgr::Instance();
    CurSceneID = save->CurSceneId();
    // When the next island is due there are three outcomes: with all its resources here it is
    // unlocked, with only its preview here the preview is shown, and with neither the saved
    // current scene stays in focus.
    if (save->CheckNeedStartNextScene()) {
        const int32_t next = save->GetNextCanUnlockSceneId();
        if (next != IslandConst::DefaultSceneID) {
            if (res.CheckAllSceneResExist(next)) {
                // The focus is set before the unlock is requested because OnDownloadComplete reads
                // CurSceneID to know which scene to load.
                CurSceneID = next;
                CurSceneIndex = IslandConfigMgr::Instance().GetSceneIndex(next);
                const std::weak_ptr<bool> alive = alive_;
                IslandMgr::Instance().TryUnLockNextScene([this, alive] {
                    if (!alive.expired()) OnDownloadComplete();
                });
                if (endAction) endAction();
                return;
            }
            if (res.CheckPreResExist(next)) CurSceneID = next;
        }
    }
    CurSceneIndex = IslandConfigMgr::Instance().GetSceneIndex(CurSceneID);
    IslandMapNode& middle = MiddleNode();
    const std::weak_ptr<bool> alive = alive_;
    // The id is copied for the callbacks, so they finish with the scene they were started for
    // whatever the focus is by then.
    const int32_t sceneId = CurSceneID;
    AddMask();
    if (res.CheckAllSceneResExist(sceneId)) {
        islandMapResManager.LoadSceneManager(middle, sceneId, [this, alive, sceneId, endAction] {
            // The mask goes back before the alive test; the other way round, a manager destroyed
            // during the load would leave touches blocked.
            RemoveMask();
            if (alive.expired()) return;
            islandNailManMgr.NailManDoHi();
            CurShowingIsland = MiddleNode().SceneItemManager;
            IslandBgMgr& bg = IslandCtrl::Instance().BgMgr();
            bg.SetCurBgColor(sceneId);
            const IslandSaveModel* saved = Save();
            bg.SetCurVolume(SceneAsset(saved != nullptr ? saved->CurSceneId() : sceneId).get());
            if (CurShowingIsland != nullptr) CurShowingIsland->SetIdleFXActive(true);
            OnIndexChange.Invoke(CurSceneIndex);
            if (endAction) endAction();
        });
        return;
    }
    // A preview has no item manager, so CurShowingIsland is cleared and the scene volume is
    // switched off. The download button is bound here whenever the preview object exists, while
    // ShowPreScene binds it only for the next island to unlock.
    islandMapResManager.LoadScenePre(middle, sceneId, [this, alive, sceneId, endAction] {
        RemoveMask();
        if (alive.expired()) return;
        CurShowingIsland = nullptr;
        IslandBgMgr& bg = IslandCtrl::Instance().BgMgr();
        bg.SetCurBgColor(sceneId);
        bg.SetNoVolum();
        if (MiddleNode().PreObj) IslandToBuildCtr::Instance().BindDownloadBtn(MiddleNode().PreObj->transform());
        OnIndexChange.Invoke(CurSceneIndex);
        if (endAction) endAction();
    });
}

void IslandMapManager::OnClickRightBtn(bool InIsUnlock) {
    if (IslandInputBlocker::Instance().Locked() || !InChain(CurSceneIndex + 1) || mapNodeLinked.size() != 3) return;
    const IslandItemConfig& next = Chain()[static_cast<size_t>(CurSceneIndex + 1)];
    if (IslandSceneResMgr::Instance().CheckPreResExist(next.sceneId)) {
        CurSceneIndex += 1;
        // With neither resources nor placeholder to move to, the automatic advance only asks for
        // the closed state, and the focus stays where it was.
        CurSceneID = next.sceneId;
    } else if (InIsUnlock) {
        if (OnChangeIslandOpenState) OnChangeIslandOpenState(IslandEnterState::Closed, true, false);
        return;
    } else {
        // The placeholder stands for everything not yet on the device, but only at the end of the chain.
        if (Chain().back().sceneId != IslandConst::DefaultSceneID) return;
        // This can skip entries: in a chain of 6 with index 2 in focus and no preview for index 3,
        // the focus jumps straight to index 5.
        CurSceneIndex = static_cast<int32_t>(Chain().size()) - 1;
        CurSceneID = IslandConst::DefaultSceneID;
    }
    if (CanShowInFull(CurSceneID)) {
        ShowRealScene(Toward::Next, InIsUnlock);
        return;
    }
    const int32_t sceneId = CurSceneID;
    const std::weak_ptr<bool> alive = alive_;
    // The download screen opens only after the slide to the preview has ended, and only for the
    // automatic advance; a plain click gets an empty action.
    ShowPreScene(Toward::Next, InIsUnlock ? engine::Action<>([this, alive, sceneId] {
        if (!alive.expired()) ShowDownloadPop(sceneId);
    })
                                          : engine::Action<>());
}

void IslandMapManager::OnClickLeftBtn() {
    if (IslandInputBlocker::Instance().Locked() || mapNodeLinked.size() != 3) return;
    const IslandSaveModel* save = Save();
    // Coming back from the placeholder, the current index is no guide because the way there may
    // have skipped entries. A showable count of 3 leads to index 2 even if the placeholder sits at
    // index 5.
    const int32_t from = CurSceneID == IslandConst::DefaultSceneID && save != nullptr ? save->GetCanShowScenesCount()
                                                                                      : CurSceneIndex;
    const int32_t i = from - 1;
    if (!InChain(i)) return;
    CurSceneIndex = i;
    CurSceneID = Chain()[static_cast<size_t>(i)].sceneId;
    if (CanShowInFull(CurSceneID)) {
        ShowRealScene(Toward::Previous, false);
    } else {
        ShowPreScene(Toward::Previous, {});
    }
}

void IslandMapManager::TurnNodes(Toward toward) {
    // A pointer is kept because splice relinks list nodes without copying them, so it still names
    // the old focus after the turn.
    IslandMapNode* oldFocus = &MiddleNode();
    if (toward == Toward::Next) {
        // The order [A, B, C] becomes [C, A, B]: the front node, which the move has just loaded,
        // is now the middle, the old focus is on the right, and C has wrapped round and is
        // emptied. Previous is the mirror image, [B, C, A], with the scene loaded at the back.
        mapNodeLinked.splice(mapNodeLinked.begin(), mapNodeLinked, std::prev(mapNodeLinked.end()));
        islandMapResManager.TryRelaseSceneManager(mapNodeLinked.front());
    } else {
        mapNodeLinked.splice(mapNodeLinked.end(), mapNodeLinked, mapNodeLinked.begin());
        islandMapResManager.TryRelaseSceneManager(mapNodeLinked.back());
    }
    IdleFxOf(*oldFocus, false);
    RefreshNodePos();
}

void IslandMapManager::ShowPreScene(Toward toward, const engine::Action<>& endAction) {
    IslandMapNode& target = toward == Toward::Next ? mapNodeLinked.front() : mapNodeLinked.back();
    const std::weak_ptr<bool> alive = alive_;
    const int32_t sceneId = CurSceneID;
    AddMask();
    islandMapResManager.LoadScenePre(target, sceneId, [this, alive, toward, sceneId, endAction] {
        RemoveMask();
        if (alive.expired()) return;
        CurShowingIsland = nullptr;
        IslandBgMgr& bg = IslandCtrl::Instance().BgMgr();
        bg.ChangeColorAni(sceneId);
        bg.ChangeToNoVolumn();
        const IslandSaveModel* save = Save();
        // The loaded node has to be looked up before TurnNodes, since afterwards it is the middle
        // and the front or back is a different platform.
        IslandMapNode& shown = toward == Toward::Next ? mapNodeLinked.front() : mapNodeLinked.back();
        if (save != nullptr && sceneId == save->GetNextCanUnlockSceneId() && IslandMgr::Instance().CheckCurSceneComplete() &&
            shown.PreObj)
            IslandToBuildCtr::Instance().BindDownloadBtn(shown.PreObj->transform());
        TurnNodes(toward);
        // The slide must follow the turn, because its starting offset is worked out for the new
        // platform order.
        OnChangeContentPosAni(toward, false, endAction);
        OnIndexChange.Invoke(CurSceneIndex);
    });
}

void IslandMapManager::ShowRealScene(Toward toward, bool InIsUnlock) {
    IslandMapNode& target = toward == Toward::Next ? mapNodeLinked.front() : mapNodeLinked.back();
    // The list never moves its nodes in memory, so this pointer stays good until the load calls
    // back.
    IslandMapNode* targetNode = &target;
    const std::weak_ptr<bool> alive = alive_;
    const int32_t sceneId = CurSceneID;
    AddMask();
    islandMapResManager.LoadSceneManager(target, sceneId, [this, alive, toward, sceneId, targetNode, InIsUnlock] {
        RemoveMask();
        if (alive.expired()) return;
        CurShowingIsland = targetNode->SceneItemManager;
        IslandBgMgr& bg = IslandCtrl::Instance().BgMgr();
        bg.ChangeColorAni(sceneId);
        bg.ChangeCurVolume(SceneAsset(sceneId).get());
        TurnNodes(toward);
        const bool unlock = InIsUnlock && sceneId != IslandConst::DefaultSceneID && CurShowingIsland != nullptr;
        if (unlock) {
            // The island is prepared and its character hidden before the slide, so it comes into
            // view still locked; the effect, the colouring and the character wait for the slide's
            // end.
            CurShowingIsland->PrepareForUnlock();
            ShowNailMan(false);
        }
        OnChangeContentPosAni(toward, InIsUnlock, [this, alive, unlock] {
            if (alive.expired()) return;
            if (CurShowingIsland != nullptr) CurShowingIsland->SetIdleFXActive(true);
            if (!unlock || CurShowingIsland == nullptr) return;
            IslandCtrl::Instance().ShowIslandUnlockFx(IslandMgr::Instance().CheckCanToBuild());
            CurShowingIsland->DoUnlockColor();
            ShowNailMan(true);
        });
        OnIndexChange.Invoke(CurSceneIndex);
    });
}

void IslandMapManager::OnChangeContentPosAni(Toward toward, bool InIsUnlock, const engine::Action<>& endAction) {
    IslandMapView* view = view_.Get();
    engine::Transform* content = view != nullptr ? view->moveContent.Get() : nullptr;
    if (content == nullptr) {
        if (endAction) endAction();
        return;
    }
    // A slide still running on the content is ended first, or two tweens would write the same
    // position.
    engine::Tweens::Kill(content, true);
    // The offset cancels the jump the turn made. For Next with an interval of 13.5 the old focus
    // now sits at 13.5, and content at -13.5 keeps it in the centre; sliding to 0 carries it off
    // to the right while the new scene enters from the left.
    const float from = toward == Toward::Previous ? WorldPosInterval : -WorldPosInterval;
    content->SetLocalPosition({from, 0.0f, 0.0f});
    const IslandAniSO& ani = IslandMgr::Instance().IslandAniConfig();
    const std::weak_ptr<bool> alive = alive_;
    AddMask();
    // The content slides in its parent's space, whatever the parent's own place in the world.
    engine::Tweens::LocalMoveX(content, 0.0f, InIsUnlock ? ani.UnlockSwitchTime : IslandConst::TransSceneMoveTime())
        ->SetEase(IslandConst::TransSceneMoveEase())
        // Every end of the slide, also a kill when the home page leaves, gives the mask back.
        .OnKill([] { RemoveMask(); })
        .OnComplete([this, alive, endAction] {
            if (alive.expired()) return;
            // The old island has to stay loaded until it has slid out of view, so the sides are
            // emptied only here. The target is safe from this because the turn made it the middle
            // node.
            islandMapResManager.TryRelaseSceneManager(mapNodeLinked.front());
            islandMapResManager.TryRelaseSceneManager(mapNodeLinked.back());
            if (endAction) endAction();
        });
}

void IslandMapManager::OnDownloadComplete() {
    // The button is released before the checks, so it goes even when the unlock is not carried
    // out.
    IslandToBuildCtr::Instance().ReleaseDownloadBtn();
    // A scene that did not unlock after all, or a view nobody sees, keeps what is shown.
    if (!IslandSceneResMgr::Instance().CheckAllSceneResExist(CurSceneID)) return;
    if (!IslandMgr::Instance().CheckUnlockedScene(CurSceneID) || !Shown()) return;
    DoUnlockCurScene(CurSceneID);
}

void IslandMapManager::DoUnlockCurScene(int32_t sceneId) {
    IslandMapNode& middle = MiddleNode();
    // The middle still holds the preview or the earlier island, so it is emptied before the new
    // scene loads onto the same platform. There is no turn and no slide on this path.
    islandMapResManager.TryRelaseSceneManager(middle);
    const std::weak_ptr<bool> alive = alive_;
    AddMask();
    islandMapResManager.LoadSceneManager(middle, sceneId, [this, alive, sceneId] {
        RemoveMask();
        if (alive.expired()) return;
        CurShowingIsland = MiddleNode().SceneItemManager;
        IslandBgMgr& bg = IslandCtrl::Instance().BgMgr();
        bg.ChangeColorAni(sceneId);
        bg.ChangeCurVolume(SceneAsset(sceneId).get());
        RefreshNodePos();
        const bool coins = IslandMgr::Instance().CheckCanToBuild();
        if (CurShowingIsland != nullptr) {
            CurShowingIsland->SetIdleFXActive(true);
            // Preparing comes before the effect and the colouring, as on the sliding path, but
            // here all of it runs at once since there is no slide to wait for.
            CurShowingIsland->PrepareForUnlock();
            IslandCtrl::Instance().ShowIslandUnlockFx(coins);
            CurShowingIsland->DoUnlockColor();
            ShowNailMan(true);
        }
        OnIndexChange.Invoke(CurSceneIndex);
        // The view opens when the player can already build and otherwise closes; the same answer
        // was given to the unlock effect.
        if (OnChangeIslandOpenState)
            OnChangeIslandOpenState(coins ? IslandEnterState::Open : IslandEnterState::Closed, true, false);
    });
}

void IslandMapManager::ShowDownloadPop(int32_t sceneId) {
    const std::weak_ptr<bool> alive = alive_;
    // The pop's callback asks for the unlock, and the unlock's callback brings the scene in
    // through OnDownloadComplete. Each hop tests the flag again because the manager may go away
    // between them.
    IslandSceneResMgr::Instance().ShowDownloadPop(sceneId, [this, alive] {
        if (alive.expired()) return;
        IslandMgr::Instance().TryUnLockNextScene([this, alive] {
            if (!alive.expired()) OnDownloadComplete();
        });
    });
    // The closed state is requested straight away, without waiting for the pop's callback.
    if (OnChangeIslandOpenState) OnChangeIslandOpenState(IslandEnterState::Closed, true, false);
}

bool IslandMapManager::CheckCurSceneIsComplete() const {
    const IslandSaveModel* save = Save();
    // False without a save model or with an index outside the chain, so "not complete" can also
    // mean that nothing is known.
    return save != nullptr && InChain(CurSceneIndex) &&
           save->CheckHasCompleteScene(Chain()[static_cast<size_t>(CurSceneIndex)].sceneId);
}

bool IslandMapManager::CheckCurMapSceneIsCurBuildingScene() const {
    const IslandSaveModel* save = Save();
    return save != nullptr && InChain(CurSceneIndex) &&
           Chain()[static_cast<size_t>(CurSceneIndex)].sceneId == save->CurSceneId();
}

void IslandMapManager::ForceToStop() {
    for (IslandMapNode& node : mapNodeLinked)
        islandMapResManager.TryRelaseSceneManager(node);
    islandMapResManager.TryReleaseCurScene();
    // Cleared because the scene it pointed into has just been released.
    CurShowingIsland = nullptr;
    RefreshNodePos();
    IslandMapView* view = view_.Get();
    if (view == nullptr) return;
    if (view->moveContent) {
        engine::Tweens::Kill(view->moveContent.Get(), false);
        view->moveContent->SetLocalPosition(glm::vec3(0.0f));
    }
    // Hiding the parent makes Shown false, so an unlock that finishes later does not load an
    // island onto a page that has been left.
    if (view->sceneTotalParent) view->sceneTotalParent->gameObject()->SetActive(false);
}

} // namespace game
