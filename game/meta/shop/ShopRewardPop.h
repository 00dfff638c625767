// The popup that shows what a purchase granted, in one of three layouts: the starter bundle (gold
// coins, undos, bolts), the other bundles (building coins, undos, bolts, no ads) or one kind of
// goods alone in the middle.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/meta/shop/ShopRewardPopUIData.h"
#include "game/shell/ui/ButtonCustomized.h"
#include "game/shell/ui/UIBase.h"

namespace game {

// One count of the reward popup.
class RewardPopItem : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_NumText;
    void UpdateText(const std::string& InText);

    const char* TypeName() const override { return "RewardPopItem"; }
    static void RegisterType();
};

class ShopRewardPop : public UIBase {
public:
    engine::Ref<engine::RectTransform> m_NoAdImgRectTrans;
    engine::Ref<engine::RectTransform> m_BoltImgRectTrans;
    engine::Ref<engine::RectTransform> m_UndoImgRectTrans;
    engine::Ref<engine::RectTransform> m_NutImgRectTrans;
    engine::Ref<engine::RectTransform> m_CoinImgRectTrans;
    engine::Ref<engine::RectTransform> m_NutBundleNutPos;
    engine::Ref<engine::RectTransform> m_NutBundleUndoPos;
    engine::Ref<engine::RectTransform> m_NutBundleBoltPos;
    engine::Ref<engine::RectTransform> m_CoinBundleCoinPos;
    engine::Ref<engine::RectTransform> m_CoinBundleUndoPos;
    engine::Ref<engine::RectTransform> m_CoinBundleBoltPos;
    engine::Ref<engine::RectTransform> m_SingleGoodsCommonPos;
    engine::Ref<ButtonCustomized> m_ContinueBtn;
    engine::Ref<RewardPopItem> m_BoltItem;
    engine::Ref<RewardPopItem> m_UndoItem;
    engine::Ref<RewardPopItem> m_NutItem;
    engine::Ref<RewardPopItem> m_CoinItem;

    // The last valid parameter.
    std::optional<ShopRewardPopUIData> shopRewardPopUIData;

    void UpdateUI();
    void UpdateItemText();
    static void SetObjectPosition(engine::RectTransform* InRect, float InX, float InY);
    void OnContinueClick();

    const char* TypeName() const override { return "ShopRewardPop"; }
    static void RegisterType();

protected:
    void UIAwake(const UIParam& InParam) override;
    void UIWillShow(const UIParam& InParam) override;

private:
    // Shows the icon at the layout point, or hides it without a point.
    static void Place(engine::RectTransform* InIcon, const engine::RectTransform* InPoint);
};

} // namespace game
