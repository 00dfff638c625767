/*
 * Fills and drives the settings popup. UIAwake wires the buttons, and each showing then refreshes
 * the switch pictures, the privacy label's width and the version text. A press on a switch writes
 * the flipped value through SettingMgr and redraws from what SettingMgr then reports, so the popup
 * keeps no copy of the settings. The localization listener is registered in UIWillShow and taken
 * off in UIDisabled.
 */
#include "game/shell/settings/SettingPop.h"

#include <algorithm>

#include "engine/assets/TypeRegistration.h"
#include "engine/core/Application.h"
#include "engine/core/RectTransform.h"
#include "game/framework/core/AppEventHub.h"
#include "game/shell/settings/SettingMgr.h"
#include "game/shell/ui/UIBaseFields.h"
#include "game/shell/ui/UIManager.h"

namespace game {
namespace {

// Shows exactly one of two pictures when both are set; either may be null and is then skipped.
void ShowPair(engine::GameObject* on, engine::GameObject* off, bool state) {
    if (on != nullptr) on->SetActive(state);
    if (off != nullptr) off->SetActive(!state);
}

} // namespace

void SettingPop::UIAwake(const UIParam& /*InParam*/) {
    // A button left unset in the popup's asset is passed over, so the others still get their
    // handlers.
    const auto bind = [](const engine::Ref<ButtonCustomized>& b, const engine::Action<>& a) {
        if (b) b->SetClickEvent(a);
    };
    bind(m_CloseBtn, engine::Action<>::Bind<&SettingPop::CloseSetting>(this));
    bind(m_SoundBtn, engine::Action<>::Bind<&SettingPop::SwitchSound>(this));
    bind(m_VibrateBtn, engine::Action<>::Bind<&SettingPop::SwitchVibrate>(this));
    bind(m_LanguageBtn, engine::Action<>::Bind<&SettingPop::OpenLanguagePop>(this));
    bind(m_FeedbackBtn, engine::Action<>::Bind<&SettingPop::OpenFeedbackPop>(this));
    bind(m_PrivacyBtn, engine::Action<>::Bind<&SettingPop::OpenPrivacy>(this));
}

void SettingPop::UIWillShow(const UIParam& /*InParam*/) {
    ShowSwitches();
    // Fitted here as well as in OnTextChanged, because the text may have changed language while
    // nothing was listening.
    FitPrivacyText();
    if (m_VersionText) m_VersionText->SetText("v" + engine::Application::version());
    AppEventHub::Instance().Register(AppEvent::OnLocalizationUpdated,
                                     engine::Action<LocalizationType>::Bind<&SettingPop::OnTextChanged>(this), 0);
}

void SettingPop::UIDisabled() {
    // The callback is built anew from the same method and object, so both must stay the same as in
    // UIWillShow for the two calls to match.
    AppEventHub::Instance().UnRegister(AppEvent::OnLocalizationUpdated,
                                       engine::Action<LocalizationType>::Bind<&SettingPop::OnTextChanged>(this));
}

void SettingPop::ShowSwitches() {
    const SettingMgr& settings = SettingMgr::Instance();
    ShowPair(m_SoundImgOn.Get(), m_SoundImgOff.Get(), settings.GetSoundSwitch());
    ShowPair(m_VibrateImgOn.Get(), m_VibrateImgOff.Get(), settings.GetVibrateSwitch());
}

void SettingPop::FitPrivacyText() {
    if (!m_PrivacyText || m_PrivacyText->rectTransform() == nullptr) return;
    // The label takes its natural width up to the cap: a preferred width of 300 stays 300, one of
    // 600 becomes 454.
    const float width = std::min(m_PrivacyText->preferredWidth(), PRIVACY_TEXT_MAX_WIDTH);
    m_PrivacyText->rectTransform()->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
}

void SettingPop::CloseSetting() {
    Close();
}

void SettingPop::SwitchSound() {
    // With no record loaded the getter answers true, so the first press turns the sound off.
    SettingMgr::Instance().SetSoundSwitch(!SettingMgr::Instance().GetSoundSwitch());
    ShowSwitches();
}

void SettingPop::SwitchVibrate() {
    SettingMgr::Instance().SetVibrateSwitch(!SettingMgr::Instance().GetVibrateSwitch());
    ShowSwitches();
}

// Shared by the three buttons that lead to another view; without a UI manager the press does
// nothing.
void SettingPop::OpenFromHere(UIView view) {
    if (UIManager* mgr = UIMgr()) mgr->Open(view, UIView::None, {}, true);
}

void SettingPop::OpenLanguagePop() { OpenFromHere(UIView::LanguagePop); }
void SettingPop::OpenFeedbackPop() { OpenFromHere(UIView::FeedbackPop); }
void SettingPop::OpenPrivacy() { OpenFromHere(UIView::PrivacyPolicyPop); }

void SettingPop::OnTextChanged(LocalizationType /*type*/) {
    FitPrivacyText();
}

void SettingPop::RegisterType() {
    auto b = engine::TypeRegistry::Register<SettingPop>("SettingPop");
    // The base class's fields go into the same builder before the popup's own references.
    UIBase::RegisterFields(b);
    b.Reference("m_CloseBtn", &SettingPop::m_CloseBtn)
        .Reference("m_SoundBtn", &SettingPop::m_SoundBtn)
        .Reference("m_VibrateBtn", &SettingPop::m_VibrateBtn)
        .Reference("m_LanguageBtn", &SettingPop::m_LanguageBtn)
        .Reference("m_FeedbackBtn", &SettingPop::m_FeedbackBtn)
        .Reference("m_PrivacyBtn", &SettingPop::m_PrivacyBtn)
        .Reference("m_SoundImgOn", &SettingPop::m_SoundImgOn)
        .Reference("m_SoundImgOff", &SettingPop::m_SoundImgOff)
        .Reference("m_VibrateImgOn", &SettingPop::m_VibrateImgOn)
        .Reference("m_VibrateImgOff", &SettingPop::m_VibrateImgOff)
        .Reference("m_PrivacyText", &SettingPop::m_PrivacyText)
        .Reference("m_VersionText", &SettingPop::m_VersionText);
}

} // namespace game
