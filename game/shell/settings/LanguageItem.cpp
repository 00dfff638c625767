/*
 * Fills one row of the language list and reports a tap on it. Initialize sets the name, font and
 * click once for a language, and UpdateItem then only switches between the selected and unselected
 * looks, so the owner of the list decides which row is marked.
 */
#include "game/shell/settings/LanguageItem.h"

#include <string>
#include <utility>

#include "engine/assets/TypeRegistration.h"
#include "engine/assets/TypeRegistry.h"
#include "game/framework/localization/FontAssetsSetting.h"
#include "game/framework/localization/LocalizationManager.h"

namespace game {

// The text key is the language's number as a string, so a type with the value 3 looks up "3".
// Without a font for the language the text keeps the one it has.
void LanguageItem::Initialize(LocalizationType type, std::function<void(LocalizationType)> click) {
    m_LocalizationType = type;
    if (m_Text) {
        // Every language's own name from the text tables, in the font of that language.
        m_Text->SetText(LocalizationManager::Instance().GetText(std::to_string(static_cast<int32_t>(type))));
        if (const FontAssetsSetting* fonts = FontAssetsSetting::Options()) {
            if (auto font = fonts->GetFont(type)) m_Text->SetFont(std::move(font));
        }
    }
    if (m_Btn) {
        // The type is captured by value, so the tap reports the language given here, and an empty
        // callback is ignored.
        m_Btn->SetClickEvent(engine::Action<>([type, click = std::move(click)] {
            if (click) click(type);
        }));
    }
}

void LanguageItem::UpdateItem(bool selected) {
    if (m_SelectedObj) m_SelectedObj->SetActive(selected);
    if (m_UnselectedObj) m_UnselectedObj->SetActive(!selected);
}

void LanguageItem::RegisterType() {
    engine::TypeRegistry::Register<LanguageItem>("LanguageItem")
        .Reference("m_RectTransform", &LanguageItem::m_RectTransform)
        .Reference("m_Btn", &LanguageItem::m_Btn)
        .Reference("m_Text", &LanguageItem::m_Text)
        .Reference("m_SelectedObj", &LanguageItem::m_SelectedObj)
        .Reference("m_UnselectedObj", &LanguageItem::m_UnselectedObj);
}

} // namespace game
