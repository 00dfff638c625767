/*
 * Drives a visit to the level screen: UIWillShow makes sure there is a board to play, starts the
 * clock, draws the screen and then listens to the hubs, and UIDisabled takes this down again.
 * Clicks go to the level controller, and a booster is spent only after the controller has accepted
 * the move. Hub events bring back restarts, pours, wins and rewards. The order of calls matters
 * because of shared state: currentNutNum feeds the counter text, hasAddTouchMask marks the mask of
 * a restart, clockRunning_ and handlersRegistered_ keep registrations paired, and delays_ and
 * countUp_ hold the routines to stop on leaving.
 */
#include "game/coreplay/ui/GamePanel.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/TypeRegistration.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Seam.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/RenderSettings.h"
#include "game/assetbundles/load/RemoteAssetBundleMgr.h"
#include "game/coreplay/level/CoreplayEventHub.h"
#include "game/coreplay/model/CoreplayPorts.h"
#include "game/coreplay/level/CoreplayMgr.h"
#include "game/coreplay/model/BoosterConst.h"
#include "game/coreplay/model/DeadLockTest.h"
#include "game/coreplay/ui/BannerLayerCtrl.h"
#include "game/coreplay/ui/BoosterBtnCtrl.h"
#include "game/coreplay/ui/CoreplaySetting.h"
#include "game/coreplay/ui/DeadLockHints.h"
#include "game/coreplay/ui/LevelBanner.h"
#include "game/coreplay/ui/NewcomerGuide.h"
#include "game/coreplay/view/ContainerHandler.h"
#include "game/coreplay/view/GameView.h"
#include "game/framework/core/AppEventHub.h"
#include "game/shell/ads/ADPlacement.h"
#include "game/shell/events/ShellPorts.h"
#include "game/shell/events/GameEventHub.h"
#include "game/shell/launch/LoadingMasks.h"
#include "game/shell/render/CameraRenderMgr.h"
#include "game/shell/settings/RateMgr.h"
#include "game/shell/ui/UIBaseFields.h"
#include "game/shell/ui/UIManager.h"

namespace game {
namespace {

CoreplayMgr& Mgr() {
    return CoreplayMgr::Instance();
}

void RegisterOn(CoreplayEvent InEvent, const engine::Action<>& InAction) {
    CoreplayEventHub::Instance().Register(InEvent, InAction, 0);
}

void UnRegisterOn(CoreplayEvent InEvent, const engine::Action<>& InAction) {
    CoreplayEventHub::Instance().UnRegister(InEvent, InAction);
}

} // namespace

// Binds the clicks once, when the screen is created. The booster buttons report here and not to
// their own controllers, because the board has to accept the move before a booster is spent.
void GamePanel::UIAwake(const UIParam& InParam) {
    UIBase::UIAwake(InParam);
    if (m_RestartBtn) m_RestartBtn->SetClickEvent(engine::Action<>::Bind<&GamePanel::OnClickRestart>(this));
    if (m_UndoBtn) m_UndoBtn->SetClickEvent(engine::Action<>::Bind<&GamePanel::OnClickUndo>(this));
    if (m_AddContainerBtn)
        m_AddContainerBtn->SetClickEvent(engine::Action<>::Bind<&GamePanel::OnClickAddContainer>(this));
    if (m_SettingBtn) m_SettingBtn->SetClickEvent(engine::Action<>::Bind<&GamePanel::OnClickSetting>(this));
    if (m_ThemeBtn) m_ThemeBtn->SetClickEvent(engine::Action<>::Bind<&GamePanel::OnClickTheme>(this));
    if (m_SettingPanel) m_SettingPanel->Init(this);
    Banner().Init();
}

void GamePanel::UIWillShow(const UIParam& InParam) {
    UIBase::UIWillShow(InParam);
    engine::RenderSettings::SetAmbientLight(engine::Color(AMBIENT_F, AMBIENT_F, AMBIENT_F, 1.0f));
    CameraRenderMgr::Instance().ActiveGameCamera();
    CoreplayMgr& mgr = Mgr();
    // A special level is never resumed by opening the screen.
    if (!mgr.CheckSaveData() || mgr.CheckWin() || mgr.CurLevelKind() == LevelKind::SpecialLevel)
        mgr.StartNewMainGame("Other_Main");
    // The clock starts only once a playable board is certain: a saved, unwon level of the main
    // kind is continued, and anything else has just been replaced by a new main game.
    OnGamePanelResume();
    UpdateGameBg();
    // Must precede UpdateUI, which writes this number into the counter text.
    currentNutNum = GetCompleteNum();
    UpdateUI();
    CheckShowNewcomer();
    TryShowBanner();
    Banner().RegisterAction();
    // Registered last, so hub events raised by the preparation above do not restart the board in
    // the middle of being shown.
    RegisterHandlers();
}

// Each registration needs its twin in UnRegisterHandlers with the same event and binding. The
// banner is the exception: UIWillShow registers it, while UnRegisterHandlers removes it.
void GamePanel::RegisterHandlers() {
    handlersRegistered_ = true;
    RegisterOn(CoreplayEvent::GameStart, engine::Action<>::Bind<&GamePanel::StartGame>(this));
    RegisterOn(CoreplayEvent::GameRestart, engine::Action<>::Bind<&GamePanel::RestartGame>(this));
    RegisterOn(CoreplayEvent::ExcuteUndo, engine::Action<>::Bind<&ContainerHandler::ResetCurContainer>());
    RegisterOn(CoreplayEvent::GameWinPure, engine::Action<>::Bind<&GamePanel::OnGameWin>(this));
    RegisterOn(CoreplayEvent::ContainerPour, engine::Action<>::Bind<&GamePanel::CheckShowDeadTip>(this));
    GameEventHub& game = GameEventHub::Instance();
    game.Register(GameEvent::ThemeSelected, engine::Action<>::Bind<&GamePanel::UpdateGameBg>(this), 0);
    game.Register(GameEvent::ThemeFlyEnd, engine::Action<>::Bind<&GamePanel::ThemeHitPlay>(this), 0);
    game.Register(GameEvent::CoreplayNutFlyEnd, engine::Action<>::Bind<&GamePanel::FlyNutEndLogic>(this), 0);
    // Bound straight to the button, which only has to redraw its count; the container reward goes
    // through the panel because the new slot is also put on the board.
    if (m_UndoBtnCtrl)
        game.Register(GameEvent::UndoADRewarded, engine::Action<>::Bind<&UndoBtnCtrl::RefreshUI>(m_UndoBtnCtrl.Get()),
                      0);
    game.Register(GameEvent::ExtraContainerADRewarded,
                  engine::Action<int32_t>::Bind<&GamePanel::OnExtraContainerADRewarded>(this), 0);
}

void GamePanel::UnRegisterHandlers() {
    handlersRegistered_ = false;
    UnRegisterOn(CoreplayEvent::GameStart, engine::Action<>::Bind<&GamePanel::StartGame>(this));
    UnRegisterOn(CoreplayEvent::GameRestart, engine::Action<>::Bind<&GamePanel::RestartGame>(this));
    UnRegisterOn(CoreplayEvent::ExcuteUndo, engine::Action<>::Bind<&ContainerHandler::ResetCurContainer>());
    UnRegisterOn(CoreplayEvent::GameWinPure, engine::Action<>::Bind<&GamePanel::OnGameWin>(this));
    UnRegisterOn(CoreplayEvent::ContainerPour, engine::Action<>::Bind<&GamePanel::CheckShowDeadTip>(this));
    GameEventHub& game = GameEventHub::Instance();
    game.UnRegister(GameEvent::ThemeSelected, engine::Action<>::Bind<&GamePanel::UpdateGameBg>(this));
    game.UnRegister(GameEvent::ThemeFlyEnd, engine::Action<>::Bind<&GamePanel::ThemeHitPlay>(this));
    game.UnRegister(GameEvent::CoreplayNutFlyEnd, engine::Action<>::Bind<&GamePanel::FlyNutEndLogic>(this));
    if (m_UndoBtnCtrl)
        game.UnRegister(GameEvent::UndoADRewarded,
                        engine::Action<>::Bind<&UndoBtnCtrl::RefreshUI>(m_UndoBtnCtrl.Get()));
    game.UnRegister(GameEvent::ExtraContainerADRewarded,
                    engine::Action<int32_t>::Bind<&GamePanel::OnExtraContainerADRewarded>(this));
    Banner().UnRegisterAction();
}

void GamePanel::UpdateUI() {
    // The panel may have been left open on the last visit, for example when going home from it.
    if (m_SettingPanel) m_SettingPanel->OnWillShow();
    RefreshUIComponent();
    // The entrance depends on where the player came from. From the home page the board fades in
    // after the scene mask hides and a short delay; with no previous view it follows the launch
    // mask directly. Other origins get neither a fade nor a touch mask.
    switch (OpenFrom) {
    case UIView::HomePage:
        PlayClip(m_BtnsFadeAni.Get(), "Open");
        PlayClip(m_ContainerFadeAni.Get(), nullptr);
        // Blocks touches until the board has faded in. This mask is not recorded in
        // hasAddTouchMask, so the fade must be started with false for its end to remove the mask
        // unconditionally.
        UIManager::Instance()->AddTouchMask();
        SceneLoadingMask::HideSceneLoading([self = engine::Ref<GamePanel>(this)] {
            GamePanel* panel = self.Get();
            if (panel == nullptr) return;
            // The routine id is kept so that StopRoutines can cancel the wait if the screen is
            // left before the fade starts.
            panel->delays_.push_back(panel->StartCoroutine(panel->DelayCor(
                FADE_IN_DELAY_F, engine::Action<>([self] {
                    if (GamePanel* p = self.Get()) p->PlayBoardFadeIn(false);
                }))));
        });
        break;
    case UIView::None:
        UIManager::Instance()->AddTouchMask();
        LaunchLoadingMask::HideLaunchLoading([self = engine::Ref<GamePanel>(this)] {
            if (GamePanel* panel = self.Get()) panel->PlayBoardFadeIn(false);
        });
        break;
    default:
        break;
    }
}

// Fades the board in and finishes in OnBoardFadeInEnd, at once when there is no view to animate.
// The flag tells which mask is to be lifted: true for the one RestartGame recorded, false for the
// one UpdateUI put up on entry.
void GamePanel::PlayBoardFadeIn(bool InHoldsRestartMask) {
    if (m_GameView) {
        m_GameView->PlayFadeInAni(engine::Action<>([self = engine::Ref<GamePanel>(this), InHoldsRestartMask] {
            if (GamePanel* panel = self.Get()) panel->OnBoardFadeInEnd(InHoldsRestartMask);
        }));
    } else {
        OnBoardFadeInEnd(InHoldsRestartMask);
    }
    // Runs as the fade starts, not when it ends; it covers the entry path, where the board may be
    // a saved one that is already dead-locked.
    if (!InHoldsRestartMask) CheckShowDeadTip();
}

void GamePanel::OnBoardFadeInEnd(bool InHoldsRestartMask) {
    if (InHoldsRestartMask) {
        // A newer restart may have taken the mask over already.
        if (!hasAddTouchMask) return;
        hasAddTouchMask = false;
    }
    // Reached once for a recorded restart mask, since the flag is cleared first; a second restart
    // callback finds it false and removes nothing.
    UIManager::Instance()->RemoveTouchMask();
    CheckShowHand(Mgr().CurLevelIndex() == 1);
}

void GamePanel::RefreshUI() {
    // A count-up of the old board would overwrite the number of the new one.
    StopCountUp();
    // Set before the redraw, because RefreshUIComponent prints currentNutNum as it stands.
    currentNutNum = GetCompleteNum();
    RefreshUIComponent();
    CheckShowNewcomer();
}

void GamePanel::RefreshUIComponent() {
    // The strip first: the board is laid out in the room the banner leaves.
    Banner().Refresh();
    if (m_GameView) m_GameView->UpdateUI(Mgr());
    if (m_UndoBtnCtrl) m_UndoBtnCtrl->RefreshUI();
    if (m_AddConstainerBtnCtrl) m_AddConstainerBtnCtrl->RefreshUI();
    RefreshBuildingCoinText();
}

void GamePanel::RefreshBuildingCoinText() {
    if (m_BuildingCoinText) m_BuildingCoinText->SetText(std::to_string(currentNutNum));
}

void GamePanel::UpdateCurrentNutNum() {
    currentNutNum = GetCompleteNum();
}

// Counts only finished containers, each by its full capacity: two complete ones of capacity 4
// beside a half-filled one give 8. The partly sorted container adds nothing.
int32_t GamePanel::GetCompleteNum() const {
    int32_t sorted = 0;
    for (const ContainerData* c : Mgr().Containers())
        if (c->IsComplete) sorted += c->Capacity;
    return sorted;
}

// Shows the bottom and top button groups according to two separate guides, so one group can be
// visible without the other, then restarts the newcomer guide for the current level.
void GamePanel::CheckShowNewcomer() {
    CoreplayMgr& mgr = Mgr();
    if (m_BottomObj) m_BottomObj->SetActive(mgr.IsPlayGuideFinished());
    if (m_TopBtnsObj) m_TopBtnsObj->SetActive(mgr.IsHomeGuideFinished());
    Guide().Restart(mgr.CurLevelIndex());
}

void GamePanel::StartGuideAction() {
    Guide().StartGuideAction(Mgr().CurLevelIndex());
}

void GamePanel::EndGuideAction() {
    Guide().EndGuideAction();
}

void GamePanel::MoveHand() {
    Guide().MoveHand();
}

void GamePanel::CheckShowHand(bool InShow) {
    Guide().CheckShowHand(InShow);
}

// Binds the panel's references again on each access, as Hints and Banner do, so callers need no
// setup step and reach the helper through this method rather than the field.
NewcomerGuide& GamePanel::Guide() {
    guide_.Bind({m_GameView, m_LevelTipObj1, m_LevelTipObj2, m_LevelTwoTipObj, m_HandRectTransform, m_HandGanvasGroup});
    return guide_;
}

DeadLockHints& GamePanel::Hints() {
    deadLockHints_.Bind(m_UndoBtnCtrl, m_AddConstainerBtnCtrl);
    return deadLockHints_;
}

LevelBanner& GamePanel::Banner() {
    banner_.Bind(m_BannerLayerCtrl);
    return banner_;
}

void GamePanel::StartGame() {
    TryShowBanner();
    RestartGame();
}

// Redraws the board and replays the entrance behind a touch mask. Quick restarts overlap: the mask
// of the previous one is removed before a new one is added, so at most one recorded mask is up at
// a time.
void GamePanel::RestartGame() {
    RefreshUI();
    PlayClip(m_BtnsFadeAni.Get(), "OpenRestart");
    PlayClip(m_ContainerFadeAni.Get(), "OpenRestart");
    UIManager* ui = UIManager::Instance();
    if (hasAddTouchMask) {
        ui->RemoveTouchMask();
        hasAddTouchMask = false;
    }
    ui->AddTouchMask();
    hasAddTouchMask = true;
    // Finished waits also stay in delays_; the list is emptied only by StopRoutines when the
    // screen is left.
    delays_.push_back(StartCoroutine(DelayCor(FADE_IN_DELAY_F, engine::Action<>([self = engine::Ref<GamePanel>(this)] {
                                                  if (GamePanel* panel = self.Get()) panel->PlayBoardFadeIn(true);
                                              }))));
}

void GamePanel::TryShowBanner() {
    Banner().TryShowBanner();
}

void GamePanel::OnClickRestart() {
    Mgr().RestartGame();
    CheckShowDeadTip();
    // Drops nuts still in flight, which belong to the board before the restart.
    CancelFlyEffect();
    engine::Seam<AdPolicyPort>::Get().ShowInterstitial(ADPlacement::IAD_NUT_RESTART, {});
}

void GamePanel::OnClickUndo() {
    if (!m_UndoBtnCtrl) return;
    if (!m_UndoBtnCtrl->HasUndo()) {
        // With none held, the click only offers the advert; the player has to press again to undo.
        // The reward callback captures nothing from the panel, so it does not depend on the screen
        // still being there.
        engine::Seam<AdPolicyPort>::Get().ShowVideoOnlyReward(ADPlacement::VAD_UNDO_FIVE, engine::Action<>([] {
                                                        engine::Seam<CoreplayMetaPort>::Get().AddAsset(
                                                            AssetType::Undo, BoosterConst::UNDO_AD_REWARD_COUNT);
                                                        // Triggered after the asset is added, so that the
                                                        // button's RefreshUI reads the new count.
                                                        GameEventHub::Instance().Trigger(GameEvent::UndoADRewarded);
                                                    }));
        return;
    }
    // The board goes first: when it has nothing to undo, no booster is spent.
    if (!Mgr().ExcuteUndo()) return;
    m_UndoBtnCtrl->OnUseUndo();
    StopCountUp();
    // An undo can break up a finished container and lower the total, say from 8 to 4.
    // FlyNutEndLogic only counts upwards, so the number is stopped and written directly here.
    currentNutNum = GetCompleteNum();
    RefreshBuildingCoinText();
    CancelFlyEffect();
    CheckShowDeadTip();
}

void GamePanel::OnClickAddContainer() {
    if (!Mgr().CanAddContainer() || !m_AddConstainerBtnCtrl) return;
    if (!m_AddConstainerBtnCtrl->HasAddContainer()) {
        rewardLevelIndex_ = Mgr().CurLevelIndex();
        // The level is copied into the callback and travels with the event, because the player may
        // be on a different level when the reward arrives.
        const int32_t level = rewardLevelIndex_;
        engine::Seam<AdPolicyPort>::Get().ShowVideoOnlyReward(
            ADPlacement::VAD_SCREW_ONE, engine::Action<>([level] {
                engine::Seam<CoreplayMetaPort>::Get().AddAsset(AssetType::ExtraContainer,
                                                     BoosterConst::EXTRA_CONTAINER_AD_REWARD_COUNT);
                GameEventHub::Instance().Trigger(GameEvent::ExtraContainerADRewarded, level);
            }));
    } else if (Mgr().AddContainer()) {
        m_AddConstainerBtnCtrl->OnUseExtraContainer();
    }
    CheckShowDeadTip();
}

void GamePanel::OnExtraContainerADRewarded(int32_t InLevelIndex) {
    // Redrawn before the checks below, so the badge shows the reward even when the slot is not
    // placed. An advert asked for on level 12 and rewarded on level 13 leaves the booster unspent.
    if (m_AddConstainerBtnCtrl) m_AddConstainerBtnCtrl->RefreshUI();
    CoreplayMgr& mgr = Mgr();
    // The earned slot goes on the level it was asked for, only while that level is still played,
    // and is spent only when the board took it.
    if (InLevelIndex != mgr.CurLevelIndex() || !mgr.CheckSaveData() || mgr.CheckWin()) return;
    if (!mgr.AddContainer()) return;
    if (m_AddConstainerBtnCtrl) m_AddConstainerBtnCtrl->OnUseExtraContainer();
}

void GamePanel::OnClickSetting() {
    if (m_SettingPanel) m_SettingPanel->ToShow();
}

void GamePanel::OnClickTheme() {
    UIManager::Instance()->Open(UIView::ThemePage, UIView::None, {}, true);
}

// Safe to call repeatedly: the clock and the resume event go out each time, but the app handlers
// are registered only on the change from paused to running.
void GamePanel::OnGamePanelResume() {
    Mgr().OnGameTimeResume();
    CoreplayEventHub::Instance().Trigger(CoreplayEvent::GameResume);
    if (!clockRunning_) {
        AppEventHub::Instance().Register(AppEvent::OnAppResume, engine::Action<>::Bind<&GamePanel::OnAppResume>(this), 0);
        AppEventHub::Instance().Register(AppEvent::OnAppPause, engine::Action<>::Bind<&GamePanel::OnAppPause>(this), 0);
        clockRunning_ = true;
    }
}

void GamePanel::OnGamePanelPause() {
    Mgr().OnGameTimePause();
    // While the panel itself is paused, returning to the app must not restart the clock, so the
    // app handlers are removed and not merely ignored.
    if (clockRunning_) {
        AppEventHub::Instance().UnRegister(AppEvent::OnAppResume, engine::Action<>::Bind<&GamePanel::OnAppResume>(this));
        AppEventHub::Instance().UnRegister(AppEvent::OnAppPause, engine::Action<>::Bind<&GamePanel::OnAppPause>(this));
        clockRunning_ = false;
    }
}

void GamePanel::OnAppResume() {
    Mgr().OnGameTimeResume();
}

void GamePanel::OnAppPause() {
    Mgr().OnGameTimePause();
}

void GamePanel::CheckShowDeadTip() {
    Hints().CheckShowDeadTip();
}

void GamePanel::StopDeadTip() {
    Hints().StopDeadTip();
}

bool GamePanel::IsDeadLock() {
    return Mgr().IsDeadLock();
}

int32_t GamePanel::GetTopSameColorNutNum(int32_t InNutId, const ReadOnlyList<int32_t>& InRoFillers) {
    return DeadLockTest::GetTopSameColorNutNum(InNutId, InRoFillers);
}

// Plays the hit animation for each nut that lands, restarting it if it is still running, but
// counts up only when the finished total has risen above the number already counted towards.
void GamePanel::FlyNutEndLogic() {
    if (m_NutHitAni) {
        m_NutHitAni->Stop();
        m_NutHitAni->Play();
    }
    const int32_t target = GetCompleteNum();
    if (currentNutNum >= target) return;
    StopCountUp();
    StartRefreshItemCountAnimation(currentNutNum, target);
}

void GamePanel::StartRefreshItemCountAnimation(int32_t InStart, int32_t InTarget) {
    countUp_ = StartCoroutine(CountUpRoutine(InStart, InTarget));
}

void GamePanel::StopCountUp() {
    if (!countUp_) return;
    StopCoroutine(*countUp_);
    countUp_.reset();
}

// Waits before counting, then animates the text by share: from 4 to 8, halfway through shows 6.
// Until the wait ends currentNutNum keeps the old number, so a further landing in that time starts
// again from there.
engine::Routine GamePanel::CountUpRoutine(int32_t InStart, int32_t InTarget) {
    co_await engine::Seconds(COUNT_DELAY_F);
    // Set to the target before the text gets there, so later landings with the same total leave
    // this count running.
    currentNutNum = InTarget;
    float t = 0.0f;
    while (t < COUNT_TIME_F) {
        t += engine::Time::deltaTime();
        const float share = std::min(t / COUNT_TIME_F, 1.0f);
        if (m_BuildingCoinText)
            m_BuildingCoinText->SetText(std::to_string(
                static_cast<int32_t>(std::floor(InStart + (InTarget - InStart) * share))));
        co_await engine::NextFrame{};
    }
    if (m_BuildingCoinText) m_BuildingCoinText->SetText(std::to_string(InTarget));
    // Clears the handle at the end, so StopCountUp does not act on a finished routine.
    countUp_.reset();
}

void GamePanel::ThemeHitPlay() {
    if (m_ThemeHitAni) m_ThemeHitAni->Play("ThemeHit");
}

void GamePanel::UpdateGameBg() {
    const std::string address = engine::Seam<CoreplayMetaPort>::Get().GetUsingThemeBgAddress();
    // An empty address or the theme already shown needs no loading, so showing the screen again
    // costs nothing here.
    if (address.empty() || address == curThemeBgKey) return;
    const auto load = [&address](const char* InName) -> std::shared_ptr<engine::Sprite> {
        const std::shared_ptr<engine::Texture2D> texture =
            RemoteAssetBundleMgr::LoadAssetSync<engine::Texture2D>(address, InName);
        return texture ? engine::Sprite::Create(texture) : nullptr;
    };
    // Both pictures are loaded before either image changes, so the screen does not mix two themes
    // when one is missing.
    const std::shared_ptr<engine::Sprite> back = load(GAME_BG_1_S);
    const std::shared_ptr<engine::Sprite> front = load(GAME_BG_2_S);
    if (!back || !front) {
        // The background shown stays, with the bundle it came from; the next change tries again.
        RemoteAssetBundleMgr::ReleaseAsset(address, true);
        return;
    }
    for (const auto& [image, sprite] : {std::pair{m_GameBg1.Get(), back}, std::pair{m_GameBg2.Get(), front}}) {
        if (image == nullptr) continue;
        image->SetSprite(sprite);
        image->SetColor(engine::Color::white());
    }
    // The old bundle is released only after the images have been given the new sprites.
    if (!curThemeBgKey.empty()) RemoteAssetBundleMgr::ReleaseAsset(curThemeBgKey, true);
    // Recorded only on success; after a failed load the key still names the old theme, which lets
    // a later call try the same address again.
    curThemeBgKey = address;
}

// Clears the hints and the guide, then picks a single route to the win popup. Special levels go
// straight there; others may first pass through a rating request or, when no rating is due, the
// notification prompt.
void GamePanel::OnGameWin() {
    StopDeadTip();
    EndGuideAction();
    CoreplayMgr& mgr = Mgr();
    if (mgr.CurLevelKind() == LevelKind::SpecialLevel) {
        ShowWinPop();
        return;
    }
    RateMgr& rate = RateMgr::Instance();
    RateShowType type = RateShowType::None;
    RateStep step = RateStep::One;
    rate.GetRatePopType(type, step);
    if (type == RateShowType::None) {
        // The notification prompt opens the win popup itself when it is done.
        if (engine::Seam<NotificationPort>::Get().CanShowNotificationPop())
            UIManager::Instance()->Open(UIView::NotificationPop, UIView::None, {}, true);
        else
            ShowWinPop();
        return;
    }
    // Steps two and three have their own counters, raised before anything is shown; step one is
    // not counted here.
    if (step == RateStep::Three)
        rate.AddStepThreePopNum();
    else if (step == RateStep::Two)
        rate.AddStepTwoPopNum();
    if (type == RateShowType::OnlyInApp) {
        // Either answer ends on the win popup.
        const engine::Action<> winPop([self = engine::Ref<GamePanel>(this)] {
            if (GamePanel* panel = self.Get()) panel->ShowWinPop();
        });
        rate.TryInAppReview(type, winPop, winPop);
        return;
    }
    // The rate popups open the win popup themselves when they are done.
    UIManager::Instance()->Open(UIView::RateEvaluatePop, UIView::None, RateUIData{type, step}, true);
}

void GamePanel::ShowWinPop() {
    UIManager::Instance()->Open(UIView::WinPop, UIView::None, {}, true);
}

void GamePanel::CancelFlyEffect() {
    if (m_GameView) m_GameView->CancelFlyEffect();
}

// Takes the action by value, so it is kept in the coroutine's frame during the wait, after the
// caller's temporary is gone.
engine::Routine GamePanel::DelayCor(float InSeconds, engine::Action<> InEndAction) {
    co_await engine::Seconds(InSeconds);
    if (InEndAction) InEndAction();
}

void GamePanel::PlayClip(engine::Animation* InAni, const char* InClip) {
    if (InAni == nullptr) return;
    if (InClip == nullptr)
        InAni->Play();
    else
        InAni->Play(InClip);
}

// Must run when leaving, or a pending wait could start the fade of a board whose containers were
// released.
void GamePanel::StopRoutines() {
    for (const engine::RoutineId id : delays_)
        StopCoroutine(id);
    delays_.clear();
    StopCountUp();
}

void GamePanel::OnUICoveredByOtherUI(UIBase* InCoveredUIBase) {
    UIBase::OnUICoveredByOtherUI(InCoveredUIBase);
    // Only the theme page stops the clock by covering the screen; other views leave it as it was,
    // and OnCoveredUIWasRemoved resumes on the same condition.
    if (InCoveredUIBase != nullptr && InCoveredUIBase->m_PrefabName == UIView::ThemePage) OnGamePanelPause();
}

void GamePanel::OnCoveredUIWasRemoved(UIBase* InRemovedUIBase) {
    UIBase::OnCoveredUIWasRemoved(InRemovedUIBase);
    if (InRemovedUIBase != nullptr && InRemovedUIBase->m_PrefabName == UIView::ThemePage) OnGamePanelResume();
}

void GamePanel::UIDisabled() {
    UIBase::UIDisabled();
    // An open settings panel has already paused the game through ToShow, so a second pause is
    // skipped.
    if (!m_SettingPanel || !m_SettingPanel->IsShown()) OnGamePanelPause();
    StopRoutines();
    // The routine that would have lifted the restart mask has just been stopped, so the mask is
    // removed here.
    if (hasAddTouchMask) {
        UIManager::Instance()->RemoveTouchMask();
        hasAddTouchMask = false;
    }
    if (m_GameView) m_GameView->ReleaseContainers();
    Banner().HideBanner();
    UnRegisterHandlers();
    EndGuideAction();
}

void GamePanel::UIDestroy() {
    UIBase::UIDestroy();
    // Destroyed while shown (the game ends): the hubs outlive the screen and must not call it.
    if (handlersRegistered_) {
        UnRegisterHandlers();
        EndGuideAction();
        OnGamePanelPause();
    }
    // Static, so it runs on destruction whether or not the screen was still shown.
    GameView::Dispose();
}

void GamePanel::RegisterType() {
    auto b = engine::TypeRegistry::Register<GamePanel>("GamePanel");
    // The base adds its fields to the same builder before the panel's own references follow.
    UIBase::RegisterFields(b);
    b.Reference("m_GameView", &GamePanel::m_GameView)
        .Reference("m_RestartBtn", &GamePanel::m_RestartBtn)
        .Reference("m_UndoBtn", &GamePanel::m_UndoBtn)
        .Reference("m_AddContainerBtn", &GamePanel::m_AddContainerBtn)
        .Reference("m_SettingBtn", &GamePanel::m_SettingBtn)
        .Reference("m_ThemeBtn", &GamePanel::m_ThemeBtn)
        .Reference("m_UndoBtnCtrl", &GamePanel::m_UndoBtnCtrl)
        .Reference("m_AddConstainerBtnCtrl", &GamePanel::m_AddConstainerBtnCtrl)
        .Reference("m_SettingPanel", &GamePanel::m_SettingPanel)
        .Reference("m_BannerLayerCtrl", &GamePanel::m_BannerLayerCtrl)
        .Reference("m_BuildingCoinText", &GamePanel::m_BuildingCoinText)
        .Reference("m_GameBg1", &GamePanel::m_GameBg1)
        .Reference("m_GameBg2", &GamePanel::m_GameBg2)
        .Reference("m_ThemeHitAni", &GamePanel::m_ThemeHitAni)
        .Reference("m_NutHitAni", &GamePanel::m_NutHitAni)
        .Reference("m_TopBtnsObj", &GamePanel::m_TopBtnsObj)
        .Reference("m_BottomObj", &GamePanel::m_BottomObj)
        .Reference("m_LevelTipObj1", &GamePanel::m_LevelTipObj1)
        .Reference("m_LevelTipObj2", &GamePanel::m_LevelTipObj2)
        .Reference("m_LevelTwoTipObj", &GamePanel::m_LevelTwoTipObj)
        .Reference("m_HandRectTransform", &GamePanel::m_HandRectTransform)
        .Reference("m_HandGanvasGroup", &GamePanel::m_HandGanvasGroup)
        .Reference("m_BtnsFadeAni", &GamePanel::m_BtnsFadeAni)
        .Reference("m_ContainerFadeAni", &GamePanel::m_ContainerFadeAni);
}

} // namespace game
