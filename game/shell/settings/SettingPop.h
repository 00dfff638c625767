// The settings popup: the sound and vibration switches, the ways to the language list, the
// feedback form and the privacy screen, and the application's version.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/framework/localization/LocalizationType.h"
#include "game/shell/ui/ButtonCustomized.h"
#include "game/shell/ui/UIBase.h"

namespace game {

// Holds references into the popup's asset; the code checks each one before use, so a layout may
// leave some out. The handlers are public, the UI lifecycle overrides protected.
class SettingPop : public UIBase {
public:
    engine::Ref<ButtonCustomized> m_CloseBtn;
    engine::Ref<ButtonCustomized> m_SoundBtn;
    engine::Ref<ButtonCustomized> m_VibrateBtn;
    engine::Ref<ButtonCustomized> m_LanguageBtn;
    engine::Ref<ButtonCustomized> m_FeedbackBtn;
    engine::Ref<ButtonCustomized> m_PrivacyBtn;
    // On and off pictures work in pairs: ShowSwitches activates one of each pair and hides the
    // other.
    engine::Ref<engine::GameObject> m_SoundImgOn;
    engine::Ref<engine::GameObject> m_SoundImgOff;
    engine::Ref<engine::GameObject> m_VibrateImgOn;
    engine::Ref<engine::GameObject> m_VibrateImgOff;
    // Its width is set from the text, so it must be fitted again after a language change.
    engine::Ref<engine::Text> m_PrivacyText;
    engine::Ref<engine::Text> m_VersionText;

    // Upper limit for the privacy label's width, in the units of its RectTransform; shorter texts
    // get a narrower label.
    static constexpr float PRIVACY_TEXT_MAX_WIDTH = 454.0f;

    void CloseSetting();
    void SwitchSound();
    void SwitchVibrate();
    void OpenLanguagePop();
    void OpenFeedbackPop();
    void OpenPrivacy();
    void OnTextChanged(LocalizationType type);

    const char* TypeName() const override { return "SettingPop"; }
    static void RegisterType();

protected:
    void UIAwake(const UIParam& InParam) override;
    void UIWillShow(const UIParam& InParam) override;
    void UIDisabled() override;

private:
    void ShowSwitches();
    void FitPrivacyText();
    void OpenFromHere(UIView view);
};

} // namespace game
