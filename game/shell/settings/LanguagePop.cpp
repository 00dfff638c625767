/*
 * Builds the language rows once at awake and keeps one of them selected through currentType. Each
 * showing selects the language in force and scrolls to its row, a tap on a row moves the selection
 * through SelectType, and only ChangeLocalization hands the choice to LocalizationManager. RowOf
 * finds rows by position, so the order of languageItems matters to everything that selects or
 * scrolls.
 */
#include "game/shell/settings/LanguagePop.h"

#include <algorithm>

#include "engine/assets/Prefab.h"
#include "engine/assets/TypeRegistration.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "game/framework/localization/LocalizationManager.h"
#include "game/framework/log/LogUtil.h"
#include "game/assetbundles/load/LocalAssetBundleMgr.h"
#include "game/shell/ui/UIBaseFields.h"
#include "game/shell/ui/UIConfigMgr.h"

namespace game {

void LanguagePop::UIAwake(const UIParam& /*InParam*/) {
    if (m_CloseBtn) m_CloseBtn->SetClickEvent(engine::Action<>::Bind<&LanguagePop::ClosePopWindow>(this));
    if (m_OkBtn) m_OkBtn->SetClickEvent(engine::Action<>::Bind<&LanguagePop::ChangeLocalization>(this));
    CreateLanguageItems();
}

// Selecting comes first because UpdateUI scrolls to the row of currentType. It also drops a choice
// that was left without OK at the last showing.
void LanguagePop::UIWillShow(const UIParam& /*InParam*/) {
    SelectType(LocalizationManager::Instance().Localization());
    UpdateUI();
}

void LanguagePop::CreateLanguageItems() {
    // Old rows go before any of the early returns below, so a rebuild that finds no template
    // leaves an empty list, not a stale one.
    for (const engine::Ref<LanguageItem>& row : languageItems)
        if (row) engine::Destroy(row->gameObject());
    languageItems.clear();
    if (!m_ContentLayout) return;
    const UIInfo* info = nullptr;
    if (!UIConfigMgr::GetUIInfo(UIView::LanguagePop, info) || info == nullptr) return;
    const std::string bundle = info->path;
    const auto prefab = LocalAssetBundleMgr::LoadAssetSync<engine::Prefab>(bundle, m_LanguageItemPrefab);
    if (!prefab) {
        LogUtil::LogError("Error in LanguagePop: no row template " + m_LanguageItemPrefab, LogModule::UIModule);
        return;
    }
    // The running offset of the next row's top edge. With rows 100 high and a gap of 16, three
    // rows sit at 0, -116 and -232, and y ends at 348.
    float y = 0.0f;
    for (const LocalizationType type : LocalizationTypeUtil::All()) {
        engine::GameObject* copy = engine::Instantiate(prefab.get(), m_ContentLayout.Get());
        LanguageItem* row = copy != nullptr ? copy->GetComponent<LanguageItem>() : nullptr;
        if (row == nullptr) {
            if (copy != nullptr) engine::Destroy(copy);
            continue;
        }
        // Rows hang from the content's top edge, one under the other.
        if (engine::RectTransform* rect = row->InRectTransform()) {
            rect->SetAnchorMin({0.5f, 1.0f});
            rect->SetAnchorMax({0.5f, 1.0f});
            rect->SetPivot({0.5f, 1.0f});
            rect->SetAnchoredPosition({0.0f, -y});
            y += rect->sizeDelta().y + m_RowSpacing;
        }
        engine::Ref<LanguagePop> self(this);
        row->Initialize(type, [self](LocalizationType t) {
            if (LanguagePop* pop = self.Get()) pop->SelectType(t);
        });
        row->UpdateItem(false);
        languageItems.emplace_back(row);
    }
    LocalAssetBundleMgr::ReleaseAsset(bundle, false);
    // The gap after the last row is taken off again, so 348 becomes a height of 332. With no rows
    // the result would be negative and is held at 0.
    m_ContentLayout->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, std::max(0.0f, y - m_RowSpacing));
}

// The index is the type's distance from kFirst, so kFirst + 2 is the third row. This relies on
// languageItems holding one row per language, in consecutive order from kFirst; a type outside
// that range gives null.
LanguageItem* LanguagePop::RowOf(LocalizationType type) const {
    const int32_t index = static_cast<int32_t>(type) - LocalizationTypeUtil::kFirst;
    if (index < 0 || index >= static_cast<int32_t>(languageItems.size())) return nullptr;
    return languageItems[static_cast<size_t>(index)].Get();
}

// The old row is unmarked before the new one is marked, so choosing the same language again leaves
// it marked.
void LanguagePop::SelectType(LocalizationType type) {
    if (LanguageItem* old = RowOf(currentType)) old->UpdateItem(false);
    LanguageItem* row = RowOf(type);
    currentType = row != nullptr ? type : LocalizationType::None;
    if (row != nullptr) row->UpdateItem(true);
}

// Needs the content height set by CreateLanguageItems. With content 1000 high, a window of 400 and
// a row at -696, the wanted 696 is cut to 600; a list shorter than its window stays at 0.
void LanguagePop::UpdateUI() {
    if (!m_ContentLayout || !m_ViewportRectTransform) return;
    const float window = m_ViewportRectTransform->rect().height;
    const float content = m_ContentLayout->rect().height;
    LanguageItem* row = RowOf(currentType);
    const float wanted = row != nullptr && row->InRectTransform() != nullptr ? -row->InRectTransform()->anchoredPosition().y
                                                                               : 0.0f;
    // The selected row at the window's top, but never past either end of the list.
    const float y = std::clamp(wanted, 0.0f, std::max(0.0f, content - window));
    const glm::vec2 at = m_ContentLayout->anchoredPosition();
    m_ContentLayout->SetAnchoredPosition({at.x, y});
}

// With no row selected the language stays as it is and the screen just closes.
void LanguagePop::ChangeLocalization() {
    if (currentType != LocalizationType::None) LocalizationManager::Instance().ChangeLocalization(currentType);
    ClosePopWindow();
}

void LanguagePop::ClosePopWindow() {
    Close();
}

void LanguagePop::RegisterType() {
    auto b = engine::TypeRegistry::Register<LanguagePop>("LanguagePop");
    UIBase::RegisterFields(b);
    b.Reference("m_CloseBtn", &LanguagePop::m_CloseBtn)
        .Reference("m_OkBtn", &LanguagePop::m_OkBtn)
        .Reference("m_ContentLayout", &LanguagePop::m_ContentLayout)
        .Reference("m_ViewportRectTransform", &LanguagePop::m_ViewportRectTransform)
        .Field("m_LanguageItemPrefab", &LanguagePop::m_LanguageItemPrefab)
        .Field("m_RowSpacing", &LanguagePop::m_RowSpacing);
}

} // namespace game
