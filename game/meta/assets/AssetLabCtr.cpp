/*
 * Ties a count label to the asset events while it is enabled. An event for the label's own type
 * reads the stored count from PlayerAssetMgr and passes it to the overload that writes the text.
 * RegisterType lets a template fill in the text, the button and the asset type.
 */
#include "game/meta/assets/AssetLabCtr.h"

#include <iterator>

#include <nlohmann/json.hpp>

#include "engine/assets/TypeRegistry.h"

#include <string>

#include "game/meta/assets/PlayerAssetMgr.h"
#include "game/shell/events/GameEventHub.h"

namespace game {

void AssetLabCtr::OnEnable() {
    GameEventHub::Instance().Register(GameEvent::UpdateAssetText,
                                      engine::Action<AssetType>::Bind<&AssetLabCtr::OnUpdateAssetText>(this),
                                      0);
}

void AssetLabCtr::OnDisable() {
    // Names the same event, method and object as OnEnable, so the two calls must change together.
    GameEventHub::Instance().UnRegister(
        GameEvent::UpdateAssetText, engine::Action<AssetType>::Bind<&AssetLabCtr::OnUpdateAssetText>(this));
}

void AssetLabCtr::OnUpdateAssetText(AssetType InType) {
    if (InType == m_AssetType) UpdateAssetText();
}

void AssetLabCtr::UpdateAssetText() {
    UpdateAssetText(PlayerAssetMgr::Instance().GetAssetCount(m_AssetType));
}

void AssetLabCtr::UpdateAssetText(int32_t assetNum) {
    // A label without a text component skips the update.
    if (engine::Text* text = m_CountText.Get()) text->SetText(std::to_string(assetNum));
}

void AssetLabCtr::SetClickEvent(const engine::Action<>& InOnClick) {
    engine::Button* button = m_ClickBtn.Get();
    if (button == nullptr) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(InOnClick);
}

void AssetLabCtr::RegisterType() {
    engine::TypeRegistry::Register<AssetLabCtr>("AssetLabCtr")
        .Reference("m_CountText", &AssetLabCtr::m_CountText)
        .Reference("m_ClickBtn", &AssetLabCtr::m_ClickBtn)
        .Custom("m_AssetType", [](AssetLabCtr& lab, const nlohmann::json& j, const engine::PrefabContext&) {
            return ReadAssetType(j, lab.m_AssetType);
        });
}

// Accepts a name or its position, so "Undo" and 2 give the same type. The order of the names must
// match the values of AssetType. On failure OutType keeps its old value.
bool AssetLabCtr::ReadAssetType(const nlohmann::json& j, AssetType& OutType) {
    static constexpr const char* kNames[] = {"GoldCoin", "BuildingCoin", "Undo", "ExtraContainer"};
    for (int32_t i = 0; i < static_cast<int32_t>(std::size(kNames)); ++i) {
        if (j == kNames[i] || j == i) {
            OutType = static_cast<AssetType>(i);
            return true;
        }
    }
    return false;
}

} // namespace game
