/*
 * Turns a purchase result into the popup's icons and counts. UIWillShow copies the parameter into
 * shopRewardPopUIData and calls UpdateUI, which picks the layout, shows or hides the icons and
 * ends in UpdateItemText for the numbers. The stored copy stays after a show, so the layout code
 * reads it rather than the parameter. The references are bound by name in RegisterType, and the
 * layout code checks an icon or text item before using it.
 */
#include "game/meta/shop/ShopRewardPop.h"

#include "engine/assets/TypeRegistration.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "game/coreplay/model/AssetType.h"
#include "game/framework/log/LogUtil.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shell/ui/UIBaseFields.h"
#include "game/shell/ui/UIManager.h"

namespace game {

void RewardPopItem::UpdateText(const std::string& InText) {
    if (m_NumText) m_NumText->SetText(InText);
}

void RewardPopItem::RegisterType() {
    engine::TypeRegistry::Register<RewardPopItem>("RewardPopItem").Reference("m_NumText", &RewardPopItem::m_NumText);
}

void ShopRewardPop::UIAwake(const UIParam& InParam) {
    UIBase::UIAwake(InParam);
    if (m_ContinueBtn) m_ContinueBtn->SetClickEvent(engine::Action<>::Bind<&ShopRewardPop::OnContinueClick>(this));
}

void ShopRewardPop::UIWillShow(const UIParam& InParam) {
    UIBase::UIWillShow(InParam);
    // The pointer form of any_cast gives null on a mismatch instead of throwing. The match is on
    // the exact type, so callers must pass a ShopRewardPopUIData itself.
    if (const auto* data = std::any_cast<ShopRewardPopUIData>(&InParam)) {
        shopRewardPopUIData = *data;
    } else {
        // The stored data is left untouched here. If no good parameter has come before, UpdateUI
        // returns at once and changes no icon.
        LogUtil::LogError("ShopRewardPop InParam Data Error", LogModule::Shop);
    }
    AudioManager::Instance()->PlaySound(SoundId::fly_prop);
    UpdateUI();
}

void ShopRewardPop::SetObjectPosition(engine::RectTransform* InRect, float InX, float InY) {
    if (InRect != nullptr) InRect->SetAnchoredPosition({InX, InY});
}

// Only the anchored position is copied from the point; the icon's parent, size and scale are not
// touched here. A null icon is skipped, while a null point means hide.
void ShopRewardPop::Place(engine::RectTransform* InIcon, const engine::RectTransform* InPoint) {
    if (InIcon == nullptr) return;
    // A show lays out every icon afresh: what an earlier layout showed is not left standing.
    InIcon->gameObject()->SetActive(InPoint != nullptr);
    if (InPoint != nullptr) SetObjectPosition(InIcon, InPoint->anchoredPosition().x, InPoint->anchoredPosition().y);
}

void ShopRewardPop::UpdateUI() {
    if (!shopRewardPopUIData) return;
    const ShopRewardPopUIData& data = *shopRewardPopUIData;
    // RewardType is a plain integer, so a number that matches neither bundle also lands in the
    // default branch, together with SingleGoods.
    switch (static_cast<ShopRewardType>(data.RewardType)) {
    case ShopRewardType::NutBundle:
        Place(m_CoinImgRectTrans.Get(), nullptr);
        Place(m_NutImgRectTrans.Get(), m_NutBundleNutPos.Get());
        Place(m_UndoImgRectTrans.Get(), m_NutBundleUndoPos.Get());
        Place(m_BoltImgRectTrans.Get(), m_NutBundleBoltPos.Get());
        // This icon has no layout point and stays where it is. Place would hide it when given a
        // null point, so it is switched on directly.
        if (m_NoAdImgRectTrans) m_NoAdImgRectTrans->gameObject()->SetActive(true);
        break;
    case ShopRewardType::CoinBundle:
        Place(m_NoAdImgRectTrans.Get(), nullptr);
        Place(m_NutImgRectTrans.Get(), nullptr);
        Place(m_CoinImgRectTrans.Get(), m_CoinBundleCoinPos.Get());
        Place(m_UndoImgRectTrans.Get(), m_CoinBundleUndoPos.Get());
        Place(m_BoltImgRectTrans.Get(), m_CoinBundleBoltPos.Get());
        break;
    default: {
        Place(m_NoAdImgRectTrans.Get(), nullptr);
        const engine::RectTransform* common = m_SingleGoodsCommonPos.Get();
        // Calling front() on an empty vector is undefined, so the check comes first. With an empty
        // list GoldCoin is just a filler for type, and any keeps all four goods icons hidden.
        const bool any = !data.GoodsItemList.empty();
        const auto type = any ? static_cast<AssetType>(data.GoodsItemList.front().Key) : AssetType::GoldCoin;
        // Only the first entry of the list picks the icon. For {2, 3} the key is Undo, so the undo
        // icon gets the common point and the other three get null.
        Place(m_BoltImgRectTrans.Get(), any && type == AssetType::ExtraContainer ? common : nullptr);
        Place(m_UndoImgRectTrans.Get(), any && type == AssetType::Undo ? common : nullptr);
        Place(m_NutImgRectTrans.Get(), any && type == AssetType::BuildingCoin ? common : nullptr);
        Place(m_CoinImgRectTrans.Get(), any && type == AssetType::GoldCoin ? common : nullptr);
        break;
    }
    }
    UpdateItemText();
}

// Walks the goods rather than the icons, so a key without a case is passed over. If a kind occurs
// twice, the later entry overwrites the earlier one; the values are not summed.
void ShopRewardPop::UpdateItemText() {
    if (!shopRewardPopUIData) return;
    const auto layout = static_cast<ShopRewardType>(shopRewardPopUIData->RewardType);
    for (const CustomKeyValuePair& goods : shopRewardPopUIData->GoodsItemList) {
        const std::string count = std::to_string(goods.Value);
        switch (static_cast<AssetType>(goods.Key)) {
        case AssetType::GoldCoin:
            // The leading goods of a bundle show a bare number and the rest a plus sign. 500 gold
            // coins read "500" in the CoinBundle layout but "+500" in the others.
            if (m_CoinItem) m_CoinItem->UpdateText(layout == ShopRewardType::CoinBundle ? count : "+" + count);
            break;
        case AssetType::BuildingCoin:
            if (m_NutItem) m_NutItem->UpdateText(layout == ShopRewardType::NutBundle ? count : "+" + count);
            break;
        case AssetType::Undo:
            if (m_UndoItem) m_UndoItem->UpdateText("+" + count);
            break;
        case AssetType::ExtraContainer:
            if (m_BoltItem) m_BoltItem->UpdateText("+" + count);
            break;
        }
    }
}

void ShopRewardPop::OnContinueClick() {
    AudioManager::Instance()->PlaySound(SoundId::items_appear);
    UIManager::Instance()->Close(this);
}

void ShopRewardPop::RegisterType() {
    auto b = engine::TypeRegistry::Register<ShopRewardPop>("ShopRewardPop");
    // The base class adds its fields to the same builder, so they belong to this type's
    // registration along with those below.
    UIBase::RegisterFields(b);
    b.Reference("m_NoAdImgRectTrans", &ShopRewardPop::m_NoAdImgRectTrans)
        .Reference("m_BoltImgRectTrans", &ShopRewardPop::m_BoltImgRectTrans)
        .Reference("m_UndoImgRectTrans", &ShopRewardPop::m_UndoImgRectTrans)
        .Reference("m_NutImgRectTrans", &ShopRewardPop::m_NutImgRectTrans)
        .Reference("m_CoinImgRectTrans", &ShopRewardPop::m_CoinImgRectTrans)
        .Reference("m_NutBundleNutPos", &ShopRewardPop::m_NutBundleNutPos)
        .Reference("m_NutBundleUndoPos", &ShopRewardPop::m_NutBundleUndoPos)
        .Reference("m_NutBundleBoltPos", &ShopRewardPop::m_NutBundleBoltPos)
        .Reference("m_CoinBundleCoinPos", &ShopRewardPop::m_CoinBundleCoinPos)
        .Reference("m_CoinBundleUndoPos", &ShopRewardPop::m_CoinBundleUndoPos)
        .Reference("m_CoinBundleBoltPos", &ShopRewardPop::m_CoinBundleBoltPos)
        .Reference("m_SingleGoodsCommonPos", &ShopRewardPop::m_SingleGoodsCommonPos)
        .Reference("m_ContinueBtn", &ShopRewardPop::m_ContinueBtn)
        .Reference("m_BoltItem", &ShopRewardPop::m_BoltItem)
        .Reference("m_UndoItem", &ShopRewardPop::m_UndoItem)
        .Reference("m_NutItem", &ShopRewardPop::m_NutItem)
        .Reference("m_CoinItem", &ShopRewardPop::m_CoinItem);
}

} // namespace game
