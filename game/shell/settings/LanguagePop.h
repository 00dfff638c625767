// The language list: one row per language of the game, in the table's order, each in its own
// script; a tap selects a row, OK applies the selected language to every open text and font at
// once, and closing without OK changes nothing. The list opens scrolled to the selected row, never
// past the end of the list.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "game/framework/localization/LocalizationType.h"
#include "game/shell/settings/LanguageItem.h"
#include "game/shell/ui/ButtonCustomized.h"
#include "game/shell/ui/UIBase.h"

namespace game {

class LanguagePop : public UIBase {
public:
    engine::Ref<ButtonCustomized> m_CloseBtn;
    engine::Ref<ButtonCustomized> m_OkBtn;
    engine::Ref<engine::RectTransform> m_ContentLayout;
    engine::Ref<engine::RectTransform> m_ViewportRectTransform;
    // The row template's asset name, in this screen's bundle.
    std::string m_LanguageItemPrefab = "LanguageItem.prefab";
    // The gap between two rows, in canvas units.
    float m_RowSpacing = 16.0f;

    std::vector<engine::Ref<LanguageItem>> languageItems;
    LocalizationType currentType = LocalizationType::None;

    void CreateLanguageItems();
    // A language outside the table (None included) selects no row.
    void SelectType(LocalizationType type);
    void UpdateUI();
    void ChangeLocalization();
    void ClosePopWindow();

    const char* TypeName() const override { return "LanguagePop"; }
    static void RegisterType();

protected:
    void UIAwake(const UIParam& InParam) override;
    void UIWillShow(const UIParam& InParam) override;

private:
    LanguageItem* RowOf(LocalizationType type) const;
};

} // namespace game
