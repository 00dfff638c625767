/*
 * Keeps one text element in step with the language. A change of key or values goes to
 * LocalizationManager::SetText, which looks up and formats the text and hands it back through
 * ShowText. The font takes a separate path: Awake sets it once, then the application event calls
 * SetFont.
 */
#include "game/framework/localization/LocalizationBind.h"

#include "engine/assets/TypeRegistration.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "game/framework/core/AppEventHub.h"
#include "game/framework/localization/FontAssetsSetting.h"
#include "game/framework/localization/LocalizationManager.h"
#include "game/framework/log/LogUtil.h"

namespace game {

void LocalizationBind::Awake() {
    // A template may leave the element out when it sits on the same object.
    if (!TmpUGUI) TmpUGUI = GetComponent<engine::Text>();
    // The font is set here directly because the event only reports later changes; without this
    // call the element would wait for the next switch.
    if (!IsStayFont) {
        SetFont(LocalizationManager::Instance().Localization());
        AppEventHub::Instance().Register(
            AppEvent::OnLocalizationUpdated,
            engine::Action<LocalizationType>::Bind<&LocalizationBind::OnLocalizationUpdated>(this), 0);
        listening_ = true;
    }
    LocalizationManager::Instance().SetText(this);
}

void LocalizationBind::OnDestroy() {
    // listening_ records what Awake really did, so a binder that never registered does not
    // unregister.
    if (!listening_) return;
    AppEventHub::Instance().UnRegister(
        AppEvent::OnLocalizationUpdated,
        engine::Action<LocalizationType>::Bind<&LocalizationBind::OnLocalizationUpdated>(this));
    // Cleared so that a second call does nothing.
    listening_ = false;
}

void LocalizationBind::OnLocalizationUpdated(LocalizationType type) {
    SetFont(type);
}

void LocalizationBind::ChangeKey(const std::string& key) {
    LocalizationKey = key;
    LocalizationManager::Instance().SetText(this);
}

void LocalizationBind::ChangeFormatValue(const std::vector<std::string>& values) {
    // Without IsNeedFormat the values are dropped, not kept for later.
    if (!IsNeedFormat) return;
    FormatValues = values;
    LocalizationManager::Instance().SetText(this);
}

void LocalizationBind::ShowText(const std::string& text) {
    if (!TmpUGUI) {
        LogUtil::LogError("LocalizationBind on " + gameObject()->name() + " has no text element",
                          LogModule::LocalizationModule);
        return;
    }
    TmpUGUI->SetText(text);
}

void LocalizationBind::SetFont(LocalizationType type) {
    const FontAssetsSetting* fonts = FontAssetsSetting::Options();
    // Without loaded font settings or an element the present font stays.
    if (fonts == nullptr || !TmpUGUI) return;
    TmpUGUI->SetFont(fonts->GetFont(type));
}

void LocalizationBind::RegisterType() {
    engine::TypeRegistry::Register<LocalizationBind>("LocalizationBind")
        .Field("LocalizationKey", &LocalizationBind::LocalizationKey)
        .Reference("TmpUGUI", &LocalizationBind::TmpUGUI)
        .Field("IsNeedFormat", &LocalizationBind::IsNeedFormat)
        .Field("FormatValues", &LocalizationBind::FormatValues)
        .Field("IsStayFont", &LocalizationBind::IsStayFont);
}

} // namespace game
