/*
 * Wires the home screen's buttons, shows the island scene and leads into the next level. UIAwake
 * binds the handlers once, and UIWillShow then loads the scene, refreshes the labels and buttons
 * and starts the island half on each showing. The loading cover comes off in a callback when the
 * scene is ready. A play tap goes the other way: the cover is shown first, and the island is shut
 * down and the level screen opened beneath it.
 */
#include "game/meta/home/HomePage.h"

#include <string>

#include "engine/assets/TypeRegistration.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/render/RenderSettings.h"
#include "game/coreplay/level/CoreplayMgr.h"
#include "game/framework/ui/ScreenAdapter.h"
#include "game/meta/island/IslandMgr.h"
#include "game/shell/events/GameEventHub.h"
#include "game/shell/launch/LoadingMasks.h"
#include "game/shell/render/CameraRenderMgr.h"
#include "game/shell/render/FrameRateAdapter.h"
#include "game/shell/ui/UIBaseFields.h"
#include "game/shell/ui/UIManager.h"

namespace game {

void HomePage::UIAwake(const UIParam& /*InParam*/) {
    if (m_GoldCoinLab)
        m_GoldCoinLab->SetClickEvent(engine::Action<>::Bind<&HomePage::OnClickGoldCoinLab>(this));
    if (m_BuildingCoinLab)
        m_BuildingCoinLab->SetClickEvent(engine::Action<>::Bind<&HomePage::OnClickBuildingCoinLab>(this));
    if (m_SettingBtn) m_SettingBtn->SetClickEvent(engine::Action<>::Bind<&HomePage::OnClickSetting>(this));
    if (m_NoAdBtn) m_NoAdBtn->SetClickEvent(engine::Action<>::Bind<&HomePage::OnClickNoAd>(this));
    if (m_PlayBtn) m_PlayBtn->SetClickEvent(engine::Action<>::Bind<&HomePage::OnClickPlay>(this));
    // The island half reports its mode through this callback, which hides the page's own buttons
    // while building. Init already calls it once with the closed state.
    islandHomeManager.Init(islandHomeView.Get(), engine::Action<bool>::Bind<&HomePage::OnEnterBuildStateChange>(this));
    islandHomeManager.RegisterIslandAction();
}

void HomePage::UIWillShow(const UIParam& /*InParam*/) {
    // A page shown again after a level must accept the play tap again; nothing else clears this
    // flag.
    entering_ = false;
    engine::RenderSettings::SetAmbientLight(engine::Color(ISLAND_AMBIENT_F, ISLAND_AMBIENT_F, ISLAND_AMBIENT_F, 1.0f));
    CameraRenderMgr::Instance().ActiveIslandCamera();
    LoadSceneAndHideLoading();
    UpdateUI();
    islandHomeManager.OnShow();
    GameEventHub::Instance().Register(GameEvent::OnAdRemoved, engine::Action<>::Bind<&HomePage::CheckShowNoAdBtn>(this), 0);
}

void HomePage::UIDisabled() {
    // Undoes the registration made in UIWillShow; the same method and object must be bound for the
    // two to match.
    GameEventHub::Instance().UnRegister(GameEvent::OnAdRemoved, engine::Action<>::Bind<&HomePage::CheckShowNoAdBtn>(this));
}

void HomePage::UIDestroy() {
    // The island carousel lives longer than this page and holds callbacks into its manager, so
    // they are taken back here.
    islandHomeManager.Release();
}

void HomePage::LoadSceneAndHideLoading() {
    // The load may end after the page is gone. The reference then gives null and the callback does
    // nothing.
    engine::Ref<HomePage> self(this);
    islandHomeManager.LoadScene([self] {
        if (HomePage* page = self.Get()) page->OnSceneShown();
    });
}

void HomePage::OnSceneShown() {
    // The cover to hide depends on who opened the page. For an opener other than these three, no
    // cover is touched.
    if (OpenFrom == UIView::GamePanel || OpenFrom == UIView::WinPop) {
        SceneLoadingMask::HideSceneLoading({});
    } else if (OpenFrom == UIView::None) {
        LaunchLoadingMask::HideLaunchLoading({});
    }
    FrameRateAdapter::StartIslandUpdate();
}

void HomePage::UpdateUI() {
    CheckShowNoAdBtn();
    if (m_GoldCoinLab) m_GoldCoinLab->UpdateAssetText();
    if (m_BuildingCoinLab) m_BuildingCoinLab->UpdateAssetText();
    if (OpenFrom == UIView::GamePanel || OpenFrom == UIView::WinPop) {
        // After a level the page comes back straight in build mode while there is something to build.
        if (IslandMgr::HasInstance() && IslandMgr::Instance().CheckCanToBuild() &&
            !IslandMgr::Instance().CheckCurSceneComplete())
            islandHomeManager.SetIslandOpenState(IslandEnterState::Open, false, true);
    }
    ChangePlayLevelValue();
    if (m_PlayBtn) {
        auto* rect = static_cast<engine::RectTransform*>(m_PlayBtn->transform());
        // The shorter the canvas, the lower the button sits: a height of 2340 gives d = 0 and y =
        // -45, 2130 gives 210 and -123, and 1920 or less gives 420 and -201. The x position is
        // kept.
        const float d = IslandHomeManager::ShortBy(ScreenAdapter::Instance().CanvasHeight);
        rect->SetAnchoredPosition({rect->anchoredPosition().x, d * -156.0f / 420.0f - 45.0f});
    }
}

void HomePage::ChangePlayLevelValue() {
    // The number is left as it stands until both the level manager and its data exist.
    if (!m_LevelBind || !CoreplayMgr::HasInstance() || !CoreplayMgr::Instance().gameData) return;
    m_LevelBind->ChangeFormatValue({std::to_string(CoreplayMgr::Instance().CurLevelIndex())});
}

bool HomePage::AdsRemoved() {
    // The shop's ad removal is not part of the game yet: adverts are never removed.
    return false;
}

void HomePage::CheckShowNoAdBtn() {
    if (m_NoAdBtn) m_NoAdBtn->gameObject()->SetActive(!AdsRemoved());
}

// Leaving build mode must not bring back the advert button once adverts are removed, so that one
// has a second condition.
void HomePage::OnEnterBuildStateChange(bool open) {
    if (m_PlayBtn) m_PlayBtn->gameObject()->SetActive(!open);
    if (m_SettingBtn) m_SettingBtn->gameObject()->SetActive(!open);
    if (m_NoAdBtn) m_NoAdBtn->gameObject()->SetActive(!open && !AdsRemoved());
}

void HomePage::OnClickGoldCoinLab() {
    if (UIManager* mgr = UIMgr()) mgr->Open(UIView::ShopPage, UIView::None, {}, true);
}

void HomePage::OnClickBuildingCoinLab() {
    if (UIManager* mgr = UIMgr()) mgr->Open(UIView::ShopPage, UIView::None, {}, true);
}

void HomePage::OnClickSetting() {
    if (UIManager* mgr = UIMgr()) mgr->Open(UIView::SettingPop, UIView::None, {}, true);
}

void HomePage::OnClickNoAd() {
    if (UIManager* mgr = UIMgr()) mgr->Open(UIView::RemoveAdPop, UIView::None, {}, true);
}

void HomePage::OnClickPlay() {
    // Play is ignored in build mode and while an earlier tap is still waiting for the cover.
    if (islandHomeManager.IslandOpenState() == IslandEnterState::Open || entering_) return;
    entering_ = true;
    engine::Ref<HomePage> self(this);
    islandHomeManager.CloseHomeGuidePanel();
    // Runs once the cover is up. The page or its UI manager may be gone by then, in which case
    // nothing is opened.
    SceneLoadingMask::ShowSceneLoading([self] {
        HomePage* page = self.Get();
        if (page == nullptr || page->UIMgr() == nullptr) return;
        // The island's music, effects and frame hook are stopped before the level screen opens.
        page->islandHomeManager.EnterCoreplay();
        page->UIMgr()->Open(UIView::GamePanel, UIView::HomePage, {}, true);
    });
}

void HomePage::RegisterType() {
    auto b = engine::TypeRegistry::Register<HomePage>("HomePage");
    // The fields shared by UI screens are registered on the same builder, ahead of the page's own.
    UIBase::RegisterFields(b);
    b.Reference("m_GoldCoinLab", &HomePage::m_GoldCoinLab)
        .Reference("m_BuildingCoinLab", &HomePage::m_BuildingCoinLab)
        .Reference("m_SettingBtn", &HomePage::m_SettingBtn)
        .Reference("m_NoAdBtn", &HomePage::m_NoAdBtn)
        .Reference("m_PlayBtn", &HomePage::m_PlayBtn)
        .Reference("m_LevelBind", &HomePage::m_LevelBind)
        .Reference("islandHomeView", &HomePage::islandHomeView);
}

} // namespace game
