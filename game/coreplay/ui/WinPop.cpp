/*
 * Presents a won level and leads on to the next level, the home page or a further popup.
 * UIWillShow first puts labels and bars at their values from before the win, then starts routines
 * that carry the bars to the new values; the nut count rises later, when Next or Home plays
 * FlyNutLogic. Next and Home share flowCor_ as a lock, so only one of their flows runs at a time.
 * Late callbacks compare showSerial_ and shown_ with the showing they were started for, and
 * UIDisabled stops the routines and gives back the thumbnail's bundle.
 */
#include "game/coreplay/ui/WinPop.h"

#include "engine/assets/TypeRegistration.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Seam.h"
#include "engine/render/Sprite.h"
#include "engine/text/Format.h"
#include "engine/tween/Tweens.h"
#include "game/assetbundles/load/RemoteAssetBundleMgr.h"
#include "game/coreplay/level/CoreplayMgr.h"
#include "game/coreplay/model/CoreplayPorts.h"
#include "game/shell/ads/ADPlacement.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shell/events/GameEventHub.h"
#include "game/shell/events/ShellPorts.h"
#include "game/shell/launch/LoadingMasks.h"
#include "game/shell/ui/UIBaseFields.h"
#include "game/shell/ui/UIConfigMgr.h"
#include "game/shell/ui/UIManager.h"

namespace game {

void WinPop::UIAwake(const UIParam& InParam) {
    UIBase::UIAwake(InParam);
    if (m_NextBtn) m_NextBtn->SetClickEvent(engine::Action<>::Bind<&WinPop::OnClickContinue>(this));
    if (m_HomeBtn) m_HomeBtn->SetClickEvent(engine::Action<>::Bind<&WinPop::OnClickGoHome>(this));
    if (m_GuideHomeBtn) m_GuideHomeBtn->SetClickEvent(engine::Action<>::Bind<&WinPop::OnClickGuideHome>(this));
}

void WinPop::UIWillShow(const UIParam& InParam) {
    UIBase::UIWillShow(InParam);
    // Raised before the theme and gold updates below, because both hand the number to callbacks
    // that later check it.
    ++showSerial_;
    shown_ = true;
    // HideContent may have switched panel and shadow off during an earlier showing.
    if (m_Panel) m_Panel->SetActive(true);
    if (m_Shadow) m_Shadow->SetActive(true);
    CheckHideHomeBtn();
    CheckHideAndUpdateTheme();
    UpdateAssetUI();
    UpdateNutNumText();
    UpdateGoldProgress();
    ResetFlyObject();
    StopRoutine(guideCor_);
    guideCor_ = StartCoroutine(CheckShowGuide());
    AudioManager::Instance()->PlaySound(SoundId::game_win);
    // Paired with the UnRegister in UIDisabled; SpecialRecommondPop triggers this event when it
    // opens.
    GameEventHub::Instance().Register(GameEvent::HideWinPopContent, engine::Action<>::Bind<&WinPop::HideContent>(this));
}

void WinPop::UIEnable(const UIParam& InParam) {
    UIBase::UIEnable(InParam);
    engine::Seam<AdPolicyPort>::Get().ShowInterstitial(ADPlacement::IAD_NUT_WIN, {});
}

void WinPop::UIDisabled() {
    UIBase::UIDisabled();
    // From here on OnThumbLoaded and the bars' end callbacks refuse to act, even though
    // showSerial_ stays the same until the next showing.
    shown_ = false;
    // A thumbnail still on its way gives its own hold back when it arrives.
    if (!heldThumbKey_.empty()) RemoteAssetBundleMgr::ReleaseAsset(heldThumbKey_, false);
    // Emptied so that the same hold is not released twice.
    heldThumbKey_.clear();
    StopBar(themeProgressCor_, m_ThemeProgress.Get());
    StopBar(goldProgressCor_, m_GoldProgress.Get());
    StopRoutine(guideCor_);
    buildingCount_.Stop();
    StopRoutine(flowCor_);
    GameEventHub::Instance().UnRegister(GameEvent::HideWinPopContent,
                                        engine::Action<>::Bind<&WinPop::HideContent>(this));
}

// Accepts an empty id, and clears the id afterwards so a stopped routine is not stopped again.
void WinPop::StopRoutine(std::optional<engine::RoutineId>& InCor) {
    if (InCor) StopCoroutine(*InCor);
    InCor.reset();
}

// A bar moves in two phases: BarRoutine waits out the delay, then a tween does the filling.
// Stopping the routine alone would leave the tween running, so both are ended here.
void WinPop::StopBar(std::optional<engine::RoutineId>& InCor, CustomProgress* InBar) {
    StopRoutine(InCor);
    if (InBar != nullptr && InBar->progressBar) engine::Tweens::Kill(InBar->progressBar.Get());
}

void WinPop::CheckHideHomeBtn() {
    const bool home = CoreplayMgr::Instance().IsHomeGuideFinished();
    if (m_HomeBtn) m_HomeBtn->gameObject()->SetActive(home);
    if (engine::RectTransform* next = m_NextBtnRect.Get())
        SetObjectPosition(next, home ? NEXT_BTN_POS_X_HAS_HOME : NEXT_BTN_POS_X_NO_HOME, next->anchoredPosition().y);
}

void WinPop::CheckHideAndUpdateTheme() {
    // Set to true only in the branch for a reached theme, so a flag left from an earlier win has
    // to be cleared.
    obtainedTheme = false;
    const ThemeBar themes = engine::Seam<CoreplayMetaPort>::Get().GetThemeBar();
    const bool special = CoreplayMgr::Instance().CurLevelKind() == LevelKind::SpecialLevel;
    const auto placeY = [](engine::RectTransform* rect, float y) {
        if (rect != nullptr) SetObjectPosition(rect, rect->anchoredPosition().x, y);
    };
    // A special level hides the bar even if a theme is in progress. BarRoutine also passes this
    // flag on to GoldBoxPop.
    noThemeProgressBar = !themes.hasTheme || special;
    if (m_ThemeProgress) m_ThemeProgress->gameObject()->SetActive(!noThemeProgressBar);
    const bool bar = !noThemeProgressBar;
    placeY(m_WellDoneRect.Get(), bar ? WELL_DONE_POS_Y_HAS_THEME : WELL_DONE_POS_Y_NO_THEME);
    // The nut, its effect and the start point all derive from this one height, so they stay lined
    // up in both layouts.
    const float nutY = bar ? NUT_POS_Y_HAS_THEME : NUT_POS_Y_NO_THEME;
    placeY(m_NutRect.Get(), nutY);
    placeY(m_NutEffectRect.Get(), nutY + NUT_EFFECT_OFFSET_Y);
    placeY(m_StartPointRect.Get(), nutY);
    placeY(m_GoldProgressRect.Get(), bar ? GOLD_PROGRESS_POS_Y_HAS_THEME : GOLD_PROGRESS_POS_Y_NO_THEME);
    placeY(m_BtnArea.Get(), bar ? BTN_AREA_POS_Y_HAS_THEME : BTN_AREA_POS_Y_NO_THEME);
    if (!bar) return;

    // The callback may run after this showing or even the popup is gone. It therefore carries
    // copies of the serial and the key, so the release names the bundle that was loaded, and it
    // checks self for null before use.
    themeThumbKey = themes.address;
    const int32_t show = showSerial_;
    engine::Ref<WinPop> self(this);
    const std::string key = themeThumbKey;
    // Each load holds the bundle once; the showing that takes the picture gives the hold back when
    // it hides, any other arrival at once.
    RemoteAssetBundleMgr::LoadAssetAsync<engine::Texture2D>(
        themeThumbKey, ThumbSmallName, [self, show, key](std::shared_ptr<engine::Texture2D> texture) {
            WinPop* pop = self.Get();
            const std::shared_ptr<engine::Sprite> sprite = texture ? engine::Sprite::Create(texture) : nullptr;
            if (pop == nullptr || !pop->OnThumbLoaded(sprite, show, key)) RemoteAssetBundleMgr::ReleaseAsset(key, false);
        });

    // With last 3, next 8 and played 5, the bar starts at (5-3-1)/5 = 0.2 and fills to (5-3)/5 =
    // 0.4, one step for the level just won. At played 8 it goes from 0.8 to 1.
    const int32_t played = CoreplayMgr::Instance().PlayedLevelCount();
    const int32_t last = themes.lastLevel;
    const int32_t next = themes.nextLevel;
    CustomProgress* progress = m_ThemeProgress.Get();
    // Without at least one level between the two marks there is no span to divide by, so the bar
    // is left as it is.
    if (next - last < 1) return;
    // No level past the last mark has been played yet: the bar stays empty without animation,
    // reading 0/9 for next 8.
    if (played - last < 1) {
        if (progress != nullptr) {
            progress->UpdateProgress(0.0f);
            progress->UpdateContent(engine::Format("0/{0}", next + 1));
        }
        return;
    }
    // True only on the win that lands exactly on the mark; ContinueLogic reads the flag to open
    // the theme popup.
    if (played == next) {
        obtainedTheme = true;
        obtainedThemeId = themes.itemId;
    }
    const float span = static_cast<float>(next - last);
    if (progress != nullptr) {
        // The text shows its final numbers at once; only the fill is animated.
        progress->UpdateContent(engine::Format("{0}/{1}", CoreplayMgr::Instance().CurLevelIndex(), next + 1));
        progress->UpdateProgress(static_cast<float>(played - last - 1) / span);
    }
    StopBar(themeProgressCor_, progress);
    themeProgressCor_ = StartCoroutine(BarRoutine(progress, static_cast<float>(played - last) / span, false, show));
}

// Returns true when this showing takes over the bundle hold, false when the caller has to release
// it. Both checks are needed: the serial catches a popup that was shown again, shown_ one that was
// hidden and not reopened.
bool WinPop::OnThumbLoaded(const std::shared_ptr<engine::Sprite>& InSprite, int32_t InShow, const std::string& InKey) {
    // A picture for a showing that has ended lands on nothing.
    if (InShow != showSerial_ || !shown_) return false;
    // A hold taken earlier in the same showing is given back before its key is overwritten.
    if (!heldThumbKey_.empty()) RemoteAssetBundleMgr::ReleaseAsset(heldThumbKey_, false);
    heldThumbKey_ = InKey;
    // A failed load arrives as a null sprite: the old picture stays, but the hold is still taken
    // over and released on hiding.
    if (InSprite && m_ThemeImage) m_ThemeImage->SetSprite(InSprite);
    return true;
}

void WinPop::UpdateAssetUI() {
    CoreplayMetaPort& meta = engine::Seam<CoreplayMetaPort>::Get();
    const GoldBoxBar gold = meta.GetGoldBoxBar();
    // With 500 coins and a just-filled box worth 50, the label shows 450.
    int32_t coins = meta.GetAssetCount(AssetType::GoldCoin);
    // A box that just filled has had its coins counted already.
    if (gold.progress == gold.total) coins -= gold.boxCoins;
    if (m_GoldCoinLab) m_GoldCoinLab->UpdateAssetText(coins);
    // The level's nuts are already in the stored count. With 120 stored and 20 won the label
    // starts at 100, and PlayIncreaseCountAni later counts it up to 120.
    const int32_t building = meta.GetAssetCount(AssetType::BuildingCoin) - CoreplayMgr::Instance().GetCurrentLevelNuts();
    if (m_BuildingCoinLab) m_BuildingCoinLab->UpdateAssetText(building);
}

void WinPop::UpdateNutNumText() {
    if (m_NutText) m_NutText->ChangeFormatValue({std::to_string(CoreplayMgr::Instance().GetCurrentLevelNuts())});
}

void WinPop::UpdateGoldProgress() {
    const GoldBoxBar gold = engine::Seam<CoreplayMetaPort>::Get().GetGoldBoxBar();
    const int32_t c = gold.progress;
    const int32_t total = gold.total;
    CustomProgress* progress = m_GoldProgress.Get();
    StopBar(goldProgressCor_, progress);
    // Also guards the divisions below against a total of zero.
    if (c < 1 || total < 1) {
        if (progress != nullptr) {
            progress->UpdateProgress(0.0f);
            progress->UpdateContent(engine::Format("0/{0}", total));
        }
        return;
    }
    if (progress != nullptr) {
        progress->UpdateContent(engine::Format("{0}/{1}", c, total));
        // Starts one step back: 3 of 5 begins at 0.4 and fills to 0.6.
        progress->UpdateProgress(static_cast<float>(c - 1) / static_cast<float>(total));
    }
    // When the count equals the total, the third argument makes the routine open GoldBoxPop once
    // the bar is full.
    goldProgressCor_ = StartCoroutine(
        BarRoutine(progress, static_cast<float>(c) / static_cast<float>(total), c == total, showSerial_));
}

// Waits, then fills the bar to InTarget. InShow ties the end callback to the showing that started
// it, so a bar finishing late neither clears a newer routine id nor opens a popup.
engine::Routine WinPop::BarRoutine(CustomProgress* InBar, float InTarget, bool InGold, int32_t InShow) {
    co_await engine::Seconds{BAR_DELAY_F};
    engine::Ref<CustomProgress> bar(InBar);
    engine::Ref<WinPop> self(this);
    // Theme and gold bar share this routine; the pointer tells which of the two ids to clear at
    // the end.
    const bool theme = InBar == m_ThemeProgress.Get();
    auto done = [self, InGold, InShow, theme] {
        WinPop* pop = self.Get();
        if (pop == nullptr || pop->showSerial_ != InShow || !pop->shown_) return;
        (theme ? pop->themeProgressCor_ : pop->goldProgressCor_).reset();
        if (InGold) UIManager::Instance()->Open(UIView::GoldBoxPop, UIView::None, pop->noThemeProgressBar, true);
    };
    if (bar) {
        bar->UpdateProgressWithAnim(InTarget, BAR_TIME_F, done);
    } else {
        // Without a bar there is no animation to wait for, yet a full gold box must still open its
        // popup.
        done();
    }
}

void WinPop::ResetFlyObject() {
    // FlyNutLogic hides the nut and sends the flying one off, so both are put back for the next
    // showing.
    if (m_NutRect) m_NutRect->gameObject()->SetActive(true);
    if (FlyObject* fly = m_FlyNut.Get()) {
        fly->ResetMovePoint();
        fly->RecoverRotation();
    }
}

engine::Routine WinPop::CheckShowGuide() {
    if (m_GuidePanel) m_GuidePanel->SetActive(false);
    // The hint towards the home button appears only when exactly three levels have been played.
    if (CoreplayMgr::Instance().PlayedLevelCount() != 3) co_return;
    co_await engine::Seconds{GUIDE_DELAY_F};
    if (m_GuidePanel) m_GuidePanel->SetActive(true);
    if (m_GuideOpenAni) m_GuideOpenAni->Play("Open");
    // The routine is at its end, so its id is dropped and UIDisabled has nothing left to stop.
    guideCor_.reset();
}

void WinPop::OnClickContinue() {
    // A tap on Next or Home during a running flow is ignored, so the nut flight and what follows
    // happen once.
    if (flowCor_) return;
    flowCor_ = StartCoroutine(ContinueLogic());
}

void WinPop::OnClickGoHome() {
    if (flowCor_) return;
    flowCor_ = StartCoroutine(GoHomeLogic());
}

void WinPop::OnClickGuideHome() {
    if (m_GuidePanel) m_GuidePanel->SetActive(false);
    OnClickGoHome();
}

engine::Routine WinPop::ContinueLogic() {
    UIManager* ui = UIManager::Instance();
    // Blocks touches for the length of the flight; removed before a follow-up popup opens, as that
    // one needs taps.
    ui->AddTouchMask();
    co_await FlyNutLogic();
    ui->RemoveTouchMask();
    // Cleared before Close below, so a UIDisabled that follows from it does not stop the routine
    // that is still running. It also frees the buttons if this popup stays open under another.
    flowCor_.reset();
    CoreplayMgr& coreplay = CoreplayMgr::Instance();
    // A build without the theme popup goes on as after any other win, so Next never leads nowhere;
    // the theme is unlocked either way.
    if (obtainedTheme && UIConfigMgr::uiPaths().contains(UIView::ThemePop)) {
        ui->Open(UIView::ThemePop, UIView::None, obtainedThemeId, true);
    } else if (coreplay.CheckShowSpecialLevel()) {
        // This popup is not closed here: SpecialRecommondPop sends it away through
        // HideWinPopContent.
        ui->Open(UIView::SpecialRecommondPop, UIView::None, {}, true);
    } else {
        // Read before StartNewMainGame, since it has to describe the level just won and not the
        // one about to start.
        const bool special = coreplay.CurLevelKind() == LevelKind::SpecialLevel;
        coreplay.StartNewMainGame(special ? "Win_Next_Special" : "Win_Next_Main");
        ui->Close(this);
    }
}

engine::Routine WinPop::GoHomeLogic() {
    UIManager* ui = UIManager::Instance();
    ui->AddTouchMask();
    co_await FlyNutLogic();
    engine::Ref<WinPop> self(this);
    // The touch mask stays on until this callback runs, so no tap gets through between flight and
    // loading screen. It is removed outside the null check, so touches come back even if the popup
    // no longer exists.
    SceneLoadingMask::ShowSceneLoading([self] {
        UIManager* mgr = UIManager::Instance();
        mgr->RemoveTouchMask();
        if (WinPop* pop = self.Get()) {
            pop->flowCor_.reset();
            mgr->Close(pop);
        }
        mgr->Open(UIView::HomePage, UIView::WinPop, {}, true);
    });
}

// Plays the flight, then the hit with sound and count-up, then a short wait. Both flows await it
// before they go on.
engine::Routine WinPop::FlyNutLogic() {
    if (m_NutRect) m_NutRect->gameObject()->SetActive(false);
    // Stays zero without a fly object, so hit, sound and count follow with no flight time.
    float flight = 0.0f;
    if (FlyObject* fly = m_FlyNut.Get()) {
        fly->Play();
        flight = fly->interval;
    }
    if (m_FlyEffectAni) m_FlyEffectAni->Play();
    co_await engine::Seconds{flight};
    if (m_FlyHitAni) m_FlyHitAni->Play();
    AudioManager::Instance()->PlaySound(SoundId::fly_nut);
    PlayIncreaseCountAni();
    co_await engine::Seconds{FLY_END_WAIT_F};
}

void WinPop::PlayIncreaseCountAni() {
    const int32_t added = CoreplayMgr::Instance().GetCurrentLevelNuts();
    // The same subtraction as in UpdateAssetUI, so the count begins at the number the label
    // already shows.
    const int32_t start = engine::Seam<CoreplayMetaPort>::Get().GetAssetCount(AssetType::BuildingCoin) - added;
    StartRefreshBuildingtCountAnimation(added, start);
}

void WinPop::StartRefreshBuildingtCountAnimation(int32_t InAddedCount, int32_t InStartCount) {
    // The counter's callback holds the label itself and not this popup, and checks it at every
    // step.
    engine::Ref<AssetCountLabel> label = m_BuildingCoinLab;
    buildingCount_.Start(*this, InStartCount, InAddedCount, engine::Action<int32_t>([label](int32_t InCount) {
                             if (AssetCountLabel* lab = label.Get()) lab->UpdateAssetText(InCount);
                         }));
}

// Panel and shadow go at once, ahead of any closing; UIWillShow switches them on again.
void WinPop::HideContent() {
    if (m_Panel) m_Panel->SetActive(false);
    if (m_Shadow) m_Shadow->SetActive(false);
    // A screen that opens in the popup's layer may already have sent it away.
    if (State() == UIState::Enabled || State() == UIState::Covered) UIManager::Instance()->Close(this);
}

void WinPop::SetObjectPosition(engine::RectTransform* InRect, float InX, float InY) {
    if (InRect != nullptr) InRect->SetAnchoredPosition({InX, InY});
}

// An empty action is allowed; the routine then only waits.
engine::Routine WinPop::DelayCor(float InSeconds, engine::Action<> InEndAction) {
    co_await engine::Seconds{InSeconds};
    if (InEndAction) InEndAction();
}

void WinPop::RegisterType() {
    auto b = engine::TypeRegistry::Register<WinPop>("WinPop");
    UIBase::RegisterFields(b);
    // The names are plain strings, so renaming a member does not change the name it is registered
    // under.
    b.Reference("m_GoldCoinLab", &WinPop::m_GoldCoinLab)
        .Reference("m_BuildingCoinLab", &WinPop::m_BuildingCoinLab)
        .Reference("m_NutText", &WinPop::m_NutText)
        .Reference("m_GoldProgress", &WinPop::m_GoldProgress)
        .Reference("m_ThemeProgress", &WinPop::m_ThemeProgress)
        .Reference("m_HomeBtn", &WinPop::m_HomeBtn)
        .Reference("m_NextBtn", &WinPop::m_NextBtn)
        .Reference("m_GuideHomeBtn", &WinPop::m_GuideHomeBtn)
        .Reference("m_HomeBtnRect", &WinPop::m_HomeBtnRect)
        .Reference("m_NextBtnRect", &WinPop::m_NextBtnRect)
        .Reference("m_WellDoneRect", &WinPop::m_WellDoneRect)
        .Reference("m_NutRect", &WinPop::m_NutRect)
        .Reference("m_GoldProgressRect", &WinPop::m_GoldProgressRect)
        .Reference("m_BtnArea", &WinPop::m_BtnArea)
        .Reference("m_NutEffectRect", &WinPop::m_NutEffectRect)
        .Reference("m_StartPointRect", &WinPop::m_StartPointRect)
        .Reference("m_ThemeImage", &WinPop::m_ThemeImage)
        .Reference("m_FlyNut", &WinPop::m_FlyNut)
        .Reference("m_FlyHitAni", &WinPop::m_FlyHitAni)
        .Reference("m_FlyEffectAni", &WinPop::m_FlyEffectAni)
        .Reference("m_GuidePanel", &WinPop::m_GuidePanel)
        .Reference("m_GuideOpenAni", &WinPop::m_GuideOpenAni)
        .Reference("m_Panel", &WinPop::m_Panel)
        .Reference("m_Shadow", &WinPop::m_Shadow);
}

} // namespace game
