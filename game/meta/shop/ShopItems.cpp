/*
 * Fills the shop's rows from the catalogue and passes their clicks on to ShopMgr::Buy. The bundle
 * row and the single-goods card work alike: Initialize looks the product up by the id set on the
 * component, writes counts and price, then binds the button. The group title is separate: it
 * listens for language changes while enabled and resizes itself and its background. ShopMgr must
 * have read the catalogue before a row is initialized.
 */
#include "game/meta/shop/ShopItems.h"

#include <algorithm>

#include "engine/assets/TypeRegistry.h"
#include "game/framework/core/AppEventHub.h"
#include "game/framework/localization/LocalizationType.h"
#include "game/framework/log/LogUtil.h"
#include "game/meta/assets/AssetLabCtr.h"
#include "game/meta/shop/ShopMgr.h"

namespace game {
namespace {

// Below 2000 × 1920 the rows have room for nothing wider.
constexpr float kTitleMaxWidth = 800.0f;

// Labels are optional: a reference left unset is skipped, so one row type can serve layouts that
// lack some of the texts.
void SetText(const engine::Ref<engine::Text>& InText, const std::string& InValue) {
    if (InText) InText->SetText(InValue);
}

// Puts the multiplication sign before the count: 3 gives "×3".
std::string Times(int32_t InCount) {
    return "\u00D7" + std::to_string(InCount);
}

} // namespace

void ShopBundleItem::Initialize() {
    const ProductConfigItem* item = ShopMgr::Instance().TryGetProductItem(m_ProductId);
    // Returning here also skips the binding below, so a row without a product gets no purchase
    // click from this method.
    if (item == nullptr) {
        LogUtil::LogError("ShopBundleItem Initialize Error:Get ProductConfigItem Failed", LogModule::Shop);
        return;
    }
    for (const CustomKeyValuePair& goods : item->GoodsItemList) {
        // Goods keys are AssetType values stored as integers. Both coin types share the one large
        // label, written as a plain number, while undos and bolts take the "×" form: 500 gold
        // coins and 2 undos give "500" and "×2". Other types have no label here and are passed
        // over.
        switch (static_cast<AssetType>(goods.Key)) {
        case AssetType::GoldCoin:
        case AssetType::BuildingCoin:
            SetText(m_CoinOrNutNumText, std::to_string(goods.Value));
            break;
        case AssetType::Undo:
            SetText(m_UndoNumText, Times(goods.Value));
            break;
        case AssetType::ExtraContainer:
            SetText(m_BoltNumText, Times(goods.Value));
            break;
        }
    }
    SetText(m_PriceText, item->ProductPrice);
    if (m_PurchaseBtn) m_PurchaseBtn->SetClickEvent(engine::Action<>::Bind<&ShopBundleItem::OnPurchaseClick>(this));
}

void ShopBundleItem::OnPurchaseClick() {
    ShopMgr::Instance().Buy(m_ProductId);
}

void ShopBundleItem::RegisterType() {
    engine::TypeRegistry::Register<ShopBundleItem>("ShopBundleItem")
        .Field("m_ProductId", &ShopBundleItem::m_ProductId)
        .Field("m_RewardType", &ShopBundleItem::m_RewardType)
        .Reference("m_PurchaseBtn", &ShopBundleItem::m_PurchaseBtn)
        .Reference("m_CoinOrNutNumText", &ShopBundleItem::m_CoinOrNutNumText)
        .Reference("m_UndoNumText", &ShopBundleItem::m_UndoNumText)
        .Reference("m_BoltNumText", &ShopBundleItem::m_BoltNumText)
        .Reference("m_PriceText", &ShopBundleItem::m_PriceText);
}

void ShopCommonItem::Initialize() {
    const ProductConfigItem* item = ShopMgr::Instance().TryGetProductItem(m_ProductId);
    if (item == nullptr) {
        LogUtil::LogError("ShopCommonItem Initialize Error:Get ProductConfigItem Failed", LogModule::Shop);
        return;
    }
    // The card shows only the goods that match m_ProductType; the product may hold others, which
    // are still granted on purchase but get no text here.
    for (const CustomKeyValuePair& goods : item->GoodsItemList)
        if (static_cast<AssetType>(goods.Key) == m_ProductType) SetText(m_GoodsNumText, Times(goods.Value));
    SetText(m_GoodsPriceText, item->ProductPrice);
    if (m_PurchaseBtn) m_PurchaseBtn->SetClickEvent(engine::Action<>::Bind<&ShopCommonItem::OnPurchaseClick>(this));
}

void ShopCommonItem::OnPurchaseClick() {
    ShopMgr::Instance().Buy(m_ProductId);
}

void ShopCommonItem::RegisterType() {
    engine::TypeRegistry::Register<ShopCommonItem>("ShopCommonItem")
        .Field("m_ProductId", &ShopCommonItem::m_ProductId)
        .Custom("m_ProductType",
                [](ShopCommonItem& item, const nlohmann::json& j, const engine::PrefabContext&) {
                    // The asset type goes through the reader AssetLabCtr provides, which gets the
                    // field itself as its second argument, instead of being registered as a plain
                    // field.
                    return AssetLabCtr::ReadAssetType(j, item.m_ProductType);
                })
        .Reference("m_BoltImgGameObj", &ShopCommonItem::m_BoltImgGameObj)
        .Reference("m_UndoImgGameObj", &ShopCommonItem::m_UndoImgGameObj)
        .Reference("m_NutImgGameObj", &ShopCommonItem::m_NutImgGameObj)
        .Reference("m_CoinImgGameObj", &ShopCommonItem::m_CoinImgGameObj)
        .Reference("m_PurchaseBtn", &ShopCommonItem::m_PurchaseBtn)
        .Reference("m_GoodsNumText", &ShopCommonItem::m_GoodsNumText)
        .Reference("m_GoodsPriceText", &ShopCommonItem::m_GoodsPriceText);
}

void ShopGroupItem::OnEnable() {
    // listening_ keeps registration and removal in pairs, so a repeated enable does not add a
    // second handler.
    if (listening_) return;
    // After the title's own text has changed language.
    AppEventHub::Instance().Register(AppEvent::OnLocalizationUpdated,
                                     engine::Action<LocalizationType>::Bind<&ShopGroupItem::OnTextChanged>(this), -1);
    listening_ = true;
}

void ShopGroupItem::OnDisable() {
    if (!listening_) return;
    AppEventHub::Instance().UnRegister(AppEvent::OnLocalizationUpdated,
                                       engine::Action<LocalizationType>::Bind<&ShopGroupItem::OnTextChanged>(this));
    listening_ = false;
}

// The new language itself does not matter, only the width the translated text now needs.
void ShopGroupItem::OnTextChanged(LocalizationType /*InType*/) {
    AdjustTitleBg();
}

// Sizes the title to its text, capped at kTitleMaxWidth, and the background to that width plus the
// margin. A preferred width of 640 gives a 640 text and a 740 background; 1000 is cut to 800 and
// 900. A missing rect or text component leaves both sizes untouched.
void ShopGroupItem::AdjustTitleBg() {
    engine::RectTransform* bg = m_TitleBgRectTrans.Get();
    engine::RectTransform* textRect = m_TitleTextRectTrans.Get();
    if (bg == nullptr || textRect == nullptr) return;
    const engine::Text* text = textRect->gameObject()->GetComponent<engine::Text>();
    if (text == nullptr) return;
    const float width = std::min(text->preferredWidth(), kTitleMaxWidth);
    textRect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
    bg->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width + TITLE_BG_MARGIN_F);
}

void ShopGroupItem::RegisterType() {
    engine::TypeRegistry::Register<ShopGroupItem>("ShopGroupItem")
        .Reference("m_TitleBgRectTrans", &ShopGroupItem::m_TitleBgRectTrans)
        .Reference("m_TitleTextRectTrans", &ShopGroupItem::m_TitleTextRectTrans);
}

} // namespace game
