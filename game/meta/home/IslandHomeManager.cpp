/*
 * Runs the island half of the home page, which is either closed, for paging between islands and
 * playing, or open, for building. Taps, swipes, the bubble and the carousel all change the mode
 * through SetIslandOpenState, which updates the carousel, the view and the guides and then settles
 * the buttons at once or after an animation. The carousel lives outside this object, so callbacks
 * are registered with it on setup and taken back in Release. Init must come before OnShow, and
 * EnterCoreplay stops what OnShow started.
 */
#include "game/meta/home/IslandHomeManager.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/coreplay/model/AssetType.h"
#include "game/framework/core/FrameHandler.h"
#include "game/framework/time/TimerManager.h"
#include "game/framework/ui/ScreenAdapter.h"
#include "game/meta/assets/PlayerAssetMgr.h"
#include "game/meta/home/HomeGuideMgr.h"
#include "game/meta/island/Bind2D_To_3DPosUtil.h"
#include "game/meta/island/IslandConfigMgr.h"
#include "game/meta/island/IslandConst.h"
#include "game/meta/island/IslandCtrl.h"
#include "game/meta/island/IslandMgr.h"
#include "game/meta/island/IslandToBuildCtr.h"
#include "game/meta/island/IslandMusicMgr.h"
#include "game/shell/render/CameraRenderMgr.h"

namespace game {

namespace {

void Play(const engine::Ref<engine::Animation>& ani, const char* clip) {
    if (ani) ani->Play(clip);
}

void SetActive(engine::GameObject* go, bool on) {
    if (go != nullptr) go->SetActive(on);
}

// An empty reference becomes nullptr, which the helpers above and below skip, so a view that lacks
// a part still works.
template <class C> engine::GameObject* ObjectOf(const engine::Ref<C>& c) {
    return c ? c->gameObject() : nullptr;
}

void SetScale(engine::GameObject* go, float scale) {
    if (go != nullptr) go->transform()->SetLocalScale({scale, scale, 1.0f});
}

void SetAlpha(engine::GameObject* go, float alpha) {
    if (go == nullptr) return;
    if (auto* group = go->GetComponent<engine::CanvasGroup>()) group->SetAlpha(alpha);
}

bool HasBuildCoin() {
    return IslandMgr::HasInstance() && IslandMgr::Instance().CheckCanToBuild();
}

// The carousel, or nullptr while the island controller is missing or not available. Callers ask
// again each time and check the result instead of keeping the pointer.
IslandMapManager* Map() {
    return IslandCtrl::HasInstance() && IslandCtrl::Instance().Available() ? &IslandCtrl::Instance().MapManager()
                                                                           : nullptr;
}

} // namespace

IslandHomeManager::~IslandHomeManager() {
    Release();
    // The hook lives in its player's loop: it goes back only while that player runs.
    if (nailManBtnHandler_ != nullptr && handlerOwner_ != nullptr && engine::Player::Current() == handlerOwner_)
        nailManBtnHandler_->Release();
}

// How far the canvas falls short of 2340, limited to 0 to 420: 2500 gives 0, 2000 gives 340 and
// 1700 gives 420. The layout offsets scale with it.
float IslandHomeManager::ShortBy(float canvasHeight) {
    return std::clamp(2340.0f - canvasHeight, 0.0f, 420.0f);
}

// Binds the view's parts to this manager and puts everything into the closed state. Without a view
// nothing is bound and no frame hook is taken. Parts missing from the view are skipped.
void IslandHomeManager::Init(IslandHomeView* view, const engine::Action<bool>& onEnterBuildStateChange) {
    view_ = view;
    onEnterBuildStateChange_ = onEnterBuildStateChange;
    if (view == nullptr) return;
    if (view->leftArrowBtn)
        view->leftArrowBtn->SetClickEvent(engine::Action<>::Bind<&IslandHomeManager::OnClickLeftArrow>(this));
    if (view->rightArrowBtn)
        view->rightArrowBtn->SetClickEvent(engine::Action<>::Bind<&IslandHomeManager::OnClickRightArrow>(this));
    if (view->openIslandEnterStateArea)
        view->openIslandEnterStateArea->Init(engine::Action<>::Bind<&IslandHomeManager::OnClickLeftArrow>(this),
                                             engine::Action<>::Bind<&IslandHomeManager::OnClickRightArrow>(this),
                                             engine::Action<>::Bind<&IslandHomeManager::OnClickOpenIslandState>(this));
    if (view->closeIslandEnterStateBtn)
        view->closeIslandEnterStateBtn->SetClickEvent(
            engine::Action<>::Bind<&IslandHomeManager::OnClickCloseIslandState>(this));
    // Tapping the bubble does the same as tapping the island.
    IslandToBuildCtr::Instance().Init(view->bubbleObj.Get(),
                                      engine::Action<>::Bind<&IslandHomeManager::OnClickOpenIslandState>(this));
    if (view->BuildingGuideBtn)
        view->BuildingGuideBtn->SetPointerAction(engine::Action<>::Bind<&IslandHomeManager::OnBuildingGuideBtnDown>(this),
                                                 engine::Action<>::Bind<&IslandHomeManager::OnBuildingGuideBtnUp>(this));
    if (view->buildBtn)
        view->buildBtn->Init(view->flyFillerCtr.Get(),
                             IslandBuildBtnCtr::OpenStateAction::Bind<&IslandHomeManager::SetIslandOpenState>(this));
    if (view->NailManBtn) view->NailManBtn->SetClickEvent(engine::Action<>::Bind<&IslandHomeManager::OnClickNailMan>(this));
    // The hook is taken once, even if Init runs again, and its player is remembered so that the
    // destructor can tell whether that player is still the current one.
    if (nailManBtnHandler_ == nullptr) {
        nailManBtnHandler_ = FrameHandler::Get();
        handlerOwner_ = engine::Player::Current();
    }
    SetBuildBtnInfo();
    // Forced, so that the view is brought into line even when the stored state is already closed.
    SetIslandOpenState(IslandEnterState::Closed, false, true);
    // From -97 on a canvas 2340 high down to -127 on one of 1920 or less.
    switchAnchoredPosY_ = ShortBy(ScreenAdapter::Instance().CanvasHeight) * -30.0f / 420.0f - 97.0f;
    if (view->SwitchParent) view->SwitchParent->SetAnchoredPosition({0.0f, switchAnchoredPosY_});
    if (IslandMapManager* map = Map())
        map->RegisterIslandOpenState(
            IslandMapManager::OpenStateAction::Bind<&IslandHomeManager::SetIslandOpenState>(this));
}

// The flag prevents a double registration. It stays false when there is no carousel yet, so a
// later call can still register.
void IslandHomeManager::RegisterIslandAction() {
    IslandMapManager* map = Map();
    if (map == nullptr || registered_) return;
    map->RegisterAction(engine::Action<int32_t>::Bind<&IslandHomeManager::OnSceneIndexChange>(this));
    map->RegisterCurSceneChange(engine::Action<>::Bind<&IslandHomeManager::SetBuildBtnInfo>(this));
    registered_ = true;
}

void IslandHomeManager::UnRegisterIslandAction() {
    if (!registered_) return;
    // Cleared before the carousel is looked up, so the flag is right even when the carousel has
    // already gone.
    registered_ = false;
    IslandMapManager* map = Map();
    if (map == nullptr) return;
    map->UnRegisterAction(engine::Action<int32_t>::Bind<&IslandHomeManager::OnSceneIndexChange>(this));
    map->UnRegisterCurSceneChange(engine::Action<>::Bind<&IslandHomeManager::SetBuildBtnInfo>(this));
}

// Can run twice, from the page's UIDestroy and again from the destructor; the second time the flag
// is false and the timer id is -1.
void IslandHomeManager::Release() {
    UnRegisterIslandAction();
    // The timer's callback uses this object, so it must not fire after the object is gone.
    if (delayTriggerID_ != -1 && TimerManager::HasInstance()) TimerManager::Instance()->CancelTrigger(delayTriggerID_);
    delayTriggerID_ = -1;
    // The carousel outlives the page: it must not call back into a page that is gone.
    IslandMapManager* map = Map();
    // The carousel has a single slot for this callback. It is emptied only if it still holds this
    // manager's own, so one set by another page stays.
    if (map != nullptr &&
        map->OnChangeIslandOpenState ==
            IslandMapManager::OpenStateAction::Bind<&IslandHomeManager::SetIslandOpenState>(this))
        map->RegisterIslandOpenState({});
}

void IslandHomeManager::OnShow() {
    if (Bind2D_To_3DPosUtil* bind = Bind2D_To_3DPosUtil::Instance()) bind->Init();
    // The hook is null if Init was given no view. EnterCoreplay removes the action again, so each
    // showing has to register it anew.
    if (nailManBtnHandler_ != nullptr)
        nailManBtnHandler_->RegisterUpdateAction(engine::Action<>::Bind<&IslandHomeManager::MoveNailManBtn>(this));
}

void IslandHomeManager::OnClickNailMan() {
    if (IslandMapManager* map = Map()) map->NailManMgr().NailManOnClick();
}

// Runs each frame to keep the button over the moving figure. The figure's world position goes
// through the island camera to the screen, and from there into the rectangle that holds the
// button's parent. The parent is moved, not the button itself.
void IslandHomeManager::MoveNailManBtn() {
    IslandHomeView* view = view_.Get();
    IslandMapManager* map = Map();
    if (view == nullptr || !view->NailManBtn || map == nullptr) return;
    const NailManMono* mono = map->NailManMgr().GetCurNailMan();
    const engine::Camera* islandCamera = CameraRenderMgr::Instance().IslandCamera();
    // The button's parent is what moves, and the parent above that supplies the rectangle whose
    // local coordinates are used.
    engine::Transform* follower = view->NailManBtn->transform()->parent();
    auto* area = follower != nullptr ? dynamic_cast<engine::RectTransform*>(follower->parent()) : nullptr;
    if (mono == nullptr || islandCamera == nullptr || area == nullptr) return;
    const glm::vec3 screen = islandCamera->WorldToScreenPoint(mono->transform()->position());
    const engine::Canvas* canvas = area->gameObject()->GetComponentInParent<engine::Canvas>();
    const engine::Canvas* root = canvas != nullptr ? canvas->rootCanvas() : nullptr;
    // An overlay canvas is drawn without a camera, and the conversion expects null for it.
    const engine::Camera* uiCamera =
        root != nullptr && root->renderMode() != engine::RenderMode::ScreenSpaceOverlay ? root->worldCamera() : nullptr;
    glm::vec2 local;
    // When the point cannot be converted, the button stays where it was in the last frame.
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, {screen.x, screen.y}, uiCamera, local))
        return;
    follower->SetLocalPosition({local.x, local.y, follower->localPosition().z});
}

void IslandHomeManager::LoadScene(const engine::Action<>& endAction) {
    IslandMapManager* map = Map();
    // The end action must run even without a carousel, because the page hides its loading cover in
    // it.
    if (map == nullptr) {
        if (endAction) endAction();
        return;
    }
    map->LoadScene(endAction);
}

void IslandHomeManager::SetBuildBtnInfo() {
    IslandMapManager* map = Map();
    IslandSceneItemManager* scene = map != nullptr ? map->GetCurSceneManager() : nullptr;
    // With no current scene the build button keeps the one it had.
    if (scene != nullptr && view_ && view_->buildBtn) view_->buildBtn->sceneItemManager = scene;
}

// The one place where the mode changes. The state is stored first, because OnSceneIndexChange and
// the click handlers read it. An unforced request for the current state does nothing. Without a
// view the state and the carousel still change, but nothing else does.
void IslandHomeManager::SetIslandOpenState(IslandEnterState state, bool isAni, bool force) {
    if (state == islandOpenState_ && !force) return;
    islandOpenState_ = state;
    IslandMapManager* map = Map();
    if (map != nullptr) map->SetOpenAniState(state, isAni);
    const bool open = state == IslandEnterState::Open;
    // Read once and used for the whole change, including the end of an animation, so coins gained
    // or spent meanwhile do not alter its outcome.
    const bool hasBuildCoin = HasBuildCoin();
    IslandHomeView* view = view_.Get();
    if (view == nullptr) return;
    // The tap area stays on in build mode when there are no coins to spend, since a tap there is
    // then a way to close the mode.
    SetActive(ObjectOf(view->openIslandEnterStateArea), !open || !hasBuildCoin);
    OnSceneIndexChange(map != nullptr ? map->CurSceneIndex : -1);
    SetActive(ObjectOf(view->SwitchText), !open);
    if (view->buildBtn) view->buildBtn->SetInteractive(open);
    IslandToBuildCtr& bubble = IslandToBuildCtr::Instance();
    if (open) {
        if (view->buildBtn) view->buildBtn->Refresh();
        CheckShowBuildingGuide();
        bubble.SetStateInside(isAni);
    } else {
        // Closing is the moment when the home guide can appear, if the building guide was pressed
        // before.
        CheckShowHomeGuide();
        bubble.SetStateOutside(isAni);
    }
    if (isAni) {
        // A newer animated change replaces the pending one, or the older end state would be
        // applied on top of it.
        if (delayTriggerID_ != -1) TimerManager::Instance()->CancelTrigger(delayTriggerID_);
        delayTriggerID_ = -1;
        if (open) {
            // Switched on before its opening clip plays. The page is told about the open state
            // only when the timer ends, so its play button is still visible during its closing
            // clip.
            SetActive(ObjectOf(view->closeIslandEnterStateBtn), true);
            Play(view->PlayAni, "Close");
            Play(view->SettingBtnAni, "Close");
            SetActive(ObjectOf(view->buildBtn), hasBuildCoin);
            Play(view->BuildAni, "Open");
            Play(view->IslandExitBtnAni, "Open");
            Play(view->SwitchAni, "SwitchBtnToBuild");
        } else {
            // Told at once when closing, so the page's buttons are active while their opening
            // clips play.
            if (onEnterBuildStateChange_) onEnterBuildStateChange_(false);
            Play(view->PlayAni, "Open");
            Play(view->SettingBtnAni, "Open");
            Play(view->BuildAni, "Close");
            Play(view->IslandExitBtnAni, "Close");
            Play(view->SwitchAni, "SwitchBtnToPlay");
        }
        // The view may be destroyed before the timer ends, so the callback holds a reference it
        // can test.
        engine::Ref<IslandHomeView> held = view_;
        delayTriggerID_ = TimerManager::Instance()->StartTrigger(ANI_TIME, [this, held, open, hasBuildCoin] {
            delayTriggerID_ = -1;
            if (held) ApplyEndState(open, hasBuildCoin);
        });
        return;
    }
    ApplyEndState(open, hasBuildCoin);
    ApplyStillState(open);
}

// Settles what is shown once a change is over, called directly or from the timer. The build button
// needs both the open state and coins; the exit button needs only the open state.
void IslandHomeManager::ApplyEndState(bool open, bool hasBuildCoin) {
    IslandHomeView* view = view_.Get();
    if (view == nullptr) return;
    SetActive(ObjectOf(view->buildBtn), hasBuildCoin && open);
    if (onEnterBuildStateChange_) onEnterBuildStateChange_(open);
    SetActive(ObjectOf(view->closeIslandEnterStateBtn), open);
}

// Expects a live view, which SetIslandOpenState has checked before. An animated change skips this,
// since its clips move these parts themselves.
void IslandHomeManager::ApplyStillState(bool open) {
    IslandHomeView* view = view_.Get();
    // Where the clips end, for a change without animation.
    SetScale(ObjectOf(view->closeIslandEnterStateBtn), open ? ANI_SCALE : 1.0f);
    SetScale(ObjectOf(view->PlayPanel), open ? ANI_SCALE : 1.0f);
    SetScale(ObjectOf(view->BuildPanel), open ? 1.0f : ANI_SCALE);
    if (view->SwitchText) view->SwitchText->SetAnchoredPosition({0.0f, open ? -507.0f : -461.0f});
    const float alpha = open ? 1.0f : 0.0f;
    SetAlpha(ObjectOf(view->buildBtn), alpha);
    SetAlpha(ObjectOf(view->BuildAni), alpha);
    SetAlpha(ObjectOf(view->closeIslandEnterStateBtn), alpha);
}

// Shows the island's name and the arrows for a position in the chain. In a chain of 3, index 0
// hides the left arrow, index 1 shows it, and index 3 or -1 is outside and hides both. The mode is
// checked as well, because this also runs on each mode change.
void IslandHomeManager::OnSceneIndexChange(int32_t index) {
    IslandHomeView* view = view_.Get();
    if (view == nullptr) return;
    const auto& chain = IslandConfigMgr::Instance().CurReliableSceneList;
    // A position outside the chain (a scene the chain does not name) shows as the placeholder.
    const bool inChain = index >= 0 && static_cast<size_t>(index) < chain.size();
    const int32_t sceneId = inChain ? chain[static_cast<size_t>(index)].sceneId : IslandConst::DefaultSceneID;
    const bool play = islandOpenState_ == IslandEnterState::Closed;
    // In build mode the arrows are left as they are; their click handlers ignore taps there.
    if (play) {
        SetActive(ObjectOf(view->leftArrowBtn), inChain && index > 0);
        // Paging on is possible from a real island, including the last in the chain, but not from
        // the placeholder.
        SetActive(ObjectOf(view->rightArrowBtn), sceneId != IslandConst::DefaultSceneID);
    }
    SetActive(ObjectOf(view->SwitchTMP), play);
    if (view->SwitchTMP) view->SwitchTMP->ChangeKey(IslandConfigMgr::Instance().GetSceneName(sceneId));
}

void IslandHomeManager::OnClickOpenIslandState() {
    IslandMapManager* map = Map();
    if (map == nullptr || !IslandMgr::Instance().HasSaveModel()) return;
    // Only the island being built, and only while it still has steps to build (never the placeholder).
    if (IslandMgr::Instance().IslandSaveModel().CurSceneId() != map->CurSceneID) return;
    if (IslandMgr::Instance().CheckCurSceneComplete()) return;
    // A tap opens the closed island. In build mode it closes it only when no coins are left, so a
    // stray tap does not interrupt building.
    if (islandOpenState_ == IslandEnterState::Closed) {
        SetIslandOpenState(IslandEnterState::Open, true, true);
    } else if (!HasBuildCoin()) {
        SetIslandOpenState(IslandEnterState::Closed, true, true);
    }
}

void IslandHomeManager::OnClickCloseIslandState() {
    if (islandOpenState_ == IslandEnterState::Open) SetIslandOpenState(IslandEnterState::Closed, true, true);
}

void IslandHomeManager::OnClickLeftArrow() {
    // Swipes arrive here as well as arrow clicks, so the mode is checked here and not left to the
    // buttons' visibility.
    if (islandOpenState_ != IslandEnterState::Closed) return;
    if (IslandMapManager* map = Map()) map->OnClickLeftBtn();
}

void IslandHomeManager::OnClickRightArrow() {
    if (islandOpenState_ != IslandEnterState::Closed) return;
    if (IslandMapManager* map = Map()) map->OnClickRightBtn(false);
}

// Puts the finger target over the build button on entering build mode, until the guide has been
// finished once.
void IslandHomeManager::CheckShowBuildingGuide() {
    IslandHomeView* view = view_.Get();
    if (!HomeGuideMgr::HasInstance() || HomeGuideMgr::Instance().IsHomeGuideFinish() || view == nullptr) return;
    // With nothing to spend there is no build button under the finger, and a press there would
    // finish the guide with nothing built.
    if (!HasBuildCoin()) return;
    isBuildingGuideOpen = true;
    if (engine::GameObject* target = ObjectOf(view->BuildingGuideBtn)) {
        target->SetActive(true);
        // A press makes the target transparent, so showing it has to restore its alpha.
        SetAlpha(target, 1.0f);
    }
    if (view->BuildingGuideBtnTextBind)
        view->BuildingGuideBtnTextBind->ChangeFormatValue(
            {std::to_string(PlayerAssetMgr::Instance().GetAssetCount(AssetType::BuildingCoin))});
}

// The first press finishes the guide and is passed on to the build button beneath, so it also
// counts as a build press. Further presses are ignored because the flag is cleared here.
void IslandHomeManager::OnBuildingGuideBtnDown() {
    if (!isBuildingGuideOpen) return;
    HomeGuideMgr::Instance().SetHomeGuideFinish();
    isBuildingGuideOpen = false;
    // Remembered until build mode closes, when CheckShowHomeGuide shows the next panel.
    willHomeGuideOpen = true;
    IslandHomeView* view = view_.Get();
    if (view == nullptr || !view->BuildingGuideBtn) return;
    // Only made invisible, not inactive, because the release of this same press still has to
    // arrive at the target.
    SetAlpha(view->BuildingGuideBtn->gameObject(), 0.0f);
    if (view->buildBtn && view->buildBtn->buttonCustomized)
        view->buildBtn->buttonCustomized->OnPointerDown(view->BuildingGuideBtn->DownEventData);
}

// Ends the press begun in OnBuildingGuideBtnDown. The target can be switched off now, and the
// build button gets the matching release so that it is not left pressed.
void IslandHomeManager::OnBuildingGuideBtnUp() {
    IslandHomeView* view = view_.Get();
    if (view == nullptr || !view->BuildingGuideBtn) return;
    view->BuildingGuideBtn->gameObject()->SetActive(false);
    if (view->buildBtn && view->buildBtn->buttonCustomized)
        view->buildBtn->buttonCustomized->OnPointerUp(view->BuildingGuideBtn->UpEventData);
}

void IslandHomeManager::CheckShowHomeGuide() {
    if (!willHomeGuideOpen) return;
    // Cleared first, so the panel is shown once per finished building guide and not on each
    // closing.
    willHomeGuideOpen = false;
    if (view_) SetActive(view_->HomeGuidePanel.Get(), true);
}

void IslandHomeManager::CloseHomeGuidePanel() {
    if (view_) SetActive(view_->HomeGuidePanel.Get(), false);
}

// Stops the island side before a level, called by the page while the loading cover is up. Without
// an island controller there is nothing to stop, and the rest is skipped too.
void IslandHomeManager::EnterCoreplay() {
    if (!IslandCtrl::HasInstance()) return;
    IslandCtrl& island = IslandCtrl::Instance();
    island.StepFx().BeforeEnterPlay();
    IslandMusicMgr::Instance().StopCurSceneMusic();
    // The carousel may be unavailable even though the controller exists, so its scrolling and
    // figures are handled separately from the music and effects.
    if (island.Available()) {
        island.MapManager().ForceToStop();
        island.MapManager().NailManMgr().ReleasAllNailMan();
    }
    // Only the action is removed; the hook itself is kept for the next OnShow.
    if (nailManBtnHandler_ != nullptr) nailManBtnHandler_->UnregisterUpdateAction();
    IslandToBuildCtr::Instance().ReleaseDownloadBtn();
    if (view_ && view_->flyFillerCtr) view_->flyFillerCtr->Dispose();
    if (Bind2D_To_3DPosUtil* bind = Bind2D_To_3DPosUtil::Instance()) bind->Release();
}

} // namespace game
