/*
 * Runs the settings panel inside the level screen and ties its visibility to the level clock.
 * ToShow pauses the game through the owning GamePanel and ToHide resumes it, while OnHide changes
 * visibility alone. Init must run first, since it binds the buttons and stores the panel that the
 * other methods call back.
 */
#include "game/coreplay/ui/CoreplaySetting.h"

#include "engine/assets/TypeRegistration.h"
#include "engine/assets/TypeRegistry.h"
#include "game/coreplay/level/CoreplayMgr.h"
#include "game/coreplay/ui/GamePanel.h"
#include "game/shell/launch/LoadingMasks.h"
#include "game/shell/settings/SettingMgr.h"
#include "game/shell/ui/UIManager.h"

namespace game {

void CoreplaySetting::Init(GamePanel* InGamePanel) {
    gamePanel = InGamePanel;
    if (m_SettingBtn) m_SettingBtn->SetClickEvent(engine::Action<>::Bind<&CoreplaySetting::ToHide>(this));
    if (m_SoundBtn) m_SoundBtn->SetClickEvent(engine::Action<>::Bind<&CoreplaySetting::OnSoundClicked>(this));
    if (m_VibrateBtn) m_VibrateBtn->SetClickEvent(engine::Action<>::Bind<&CoreplaySetting::OnVibrateClicked>(this));
    if (m_HomeBtn) m_HomeBtn->SetClickEvent(engine::Action<>::Bind<&CoreplaySetting::OnHomeClicked>(this));
    if (m_ShadowBtn) m_ShadowBtn->SetClickEvent(engine::Action<>::Bind<&CoreplaySetting::ToHide>(this));
}

void CoreplaySetting::ToShow() {
    gameObject()->SetActive(true);
    // The slashes are redrawn at each opening because the switches live in SettingMgr and are not
    // stored here.
    UpdateSoundBtn();
    UpdateVibrateBtn();
    if (GamePanel* panel = gamePanel.Get()) panel->OnGamePanelPause();
}

void CoreplaySetting::ToHide() {
    OnHide();
    if (GamePanel* panel = gamePanel.Get()) panel->OnGamePanelResume();
}

void CoreplaySetting::OnHide() {
    gameObject()->SetActive(false);
}

// Hides without resuming: GamePanel calls this while it is being shown, after it has already
// started the clock itself.
void CoreplaySetting::OnWillShow() {
    OnHide();
}

bool CoreplaySetting::IsShown() const {
    return gameObject()->activeSelf();
}

void CoreplaySetting::UpdateSoundBtn() {
    // The slash means off, so it is the inverse of the switch: sound on hides it, sound off shows
    // it.
    if (m_SoundSlash) m_SoundSlash->SetActive(!SettingMgr::Instance().GetSoundSwitch());
}

void CoreplaySetting::UpdateVibrateBtn() {
    if (m_VibrateSlash) m_VibrateSlash->SetActive(!SettingMgr::Instance().GetVibrateSwitch());
}

void CoreplaySetting::OnSoundClicked() {
    SettingMgr& settings = SettingMgr::Instance();
    settings.SetSoundSwitch(!settings.GetSoundSwitch());
    UpdateSoundBtn();
}

void CoreplaySetting::OnVibrateClicked() {
    SettingMgr& settings = SettingMgr::Instance();
    settings.SetVibrateSwitch(!settings.GetVibrateSwitch());
    UpdateVibrateBtn();
}

void CoreplaySetting::OnHomeClicked() {
    // On a special level the exit popup opens over the screen, and this panel stays open with the
    // clock still paused.
    if (CoreplayMgr::Instance().CurLevelKind() == LevelKind::SpecialLevel) {
        UIManager::Instance()->Open(UIView::SpecialExitPop, UIView::None, {}, true);
        return;
    }
    // The panel is not hidden on the way home either; GamePanel::UIDisabled checks IsShown and
    // skips its own pause, as ToShow has already made it.
    SceneLoadingMask::ShowSceneLoading(
        [] { UIManager::Instance()->Open(UIView::HomePage, UIView::GamePanel, {}, true); });
}

void CoreplaySetting::RegisterType() {
    engine::TypeRegistry::Register<CoreplaySetting>("CoreplaySetting")
        .Reference("m_SettingBtn", &CoreplaySetting::m_SettingBtn)
        .Reference("m_SoundBtn", &CoreplaySetting::m_SoundBtn)
        .Reference("m_VibrateBtn", &CoreplaySetting::m_VibrateBtn)
        .Reference("m_HomeBtn", &CoreplaySetting::m_HomeBtn)
        .Reference("m_ShadowBtn", &CoreplaySetting::m_ShadowBtn)
        .Reference("m_SoundSlash", &CoreplaySetting::m_SoundSlash)
        .Reference("m_VibrateSlash", &CoreplaySetting::m_VibrateSlash);
}

} // namespace game
