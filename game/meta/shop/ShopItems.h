// The rows of the shop page: a bundle row (the big count, undos and bolts, the price), a
// single-goods card (one kind of goods, its count and price) and a group title whose background
// follows its text's width in every language. Each buy button is the shop's buy action.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/coreplay/model/AssetType.h"
#include "game/framework/localization/LocalizationType.h"
#include "game/shell/ui/ButtonCustomized.h"

namespace game {

class ShopBundleItem : public engine::Behaviour {
public:
    std::string m_ProductId;
    int32_t m_RewardType = 0;
    engine::Ref<ButtonCustomized> m_PurchaseBtn;
    engine::Ref<engine::Text> m_CoinOrNutNumText;
    engine::Ref<engine::Text> m_UndoNumText;
    engine::Ref<engine::Text> m_BoltNumText;
    engine::Ref<engine::Text> m_PriceText;

    // Fills the row from the catalogue; a product it lacks leaves the row as it is, with an error line.
    void Initialize();
    void OnPurchaseClick();

    const char* TypeName() const override { return "ShopBundleItem"; }
    static void RegisterType();
};

class ShopCommonItem : public engine::Behaviour {
public:
    std::string m_ProductId;
    AssetType m_ProductType = AssetType::GoldCoin;
    engine::Ref<engine::GameObject> m_BoltImgGameObj;
    engine::Ref<engine::GameObject> m_UndoImgGameObj;
    engine::Ref<engine::GameObject> m_NutImgGameObj;
    engine::Ref<engine::GameObject> m_CoinImgGameObj;
    engine::Ref<ButtonCustomized> m_PurchaseBtn;
    engine::Ref<engine::Text> m_GoodsNumText;
    engine::Ref<engine::Text> m_GoodsPriceText;

    void Initialize();
    void OnPurchaseClick();

    const char* TypeName() const override { return "ShopCommonItem"; }
    static void RegisterType();
};

class ShopGroupItem : public engine::Behaviour {
public:
    // The background is this much wider than its text.
    static constexpr float TITLE_BG_MARGIN_F = 100.0f;

    engine::Ref<engine::RectTransform> m_TitleBgRectTrans;
    engine::Ref<engine::RectTransform> m_TitleTextRectTrans;

    void AdjustTitleBg();
    void OnEnable() override;
    void OnDisable() override;

    const char* TypeName() const override { return "ShopGroupItem"; }
    static void RegisterType();

private:
    void OnTextChanged(LocalizationType InType);
    bool listening_ = false;
};

} // namespace game
