// A label that shows the count of one of the player's assets and keeps it current: while enabled
// it follows GameEvent UpdateAssetText for its own asset type.
#pragma once

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Action.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/coreplay/model/AssetType.h"
#include "game/coreplay/ui/AssetCountLabel.h"

namespace game {

class AssetLabCtr : public AssetCountLabel {
public:
    AssetType m_AssetType = AssetType::GoldCoin;
    engine::Ref<engine::Text> m_CountText;
    engine::Ref<engine::Button> m_ClickBtn;

    void OnEnable() override;
    void OnDisable() override;

    // Shows the stored count of the label's asset.
    void UpdateAssetText();
    // Shows the given number instead (a count that is being animated up).
    void UpdateAssetText(int32_t assetNum) override;

    // Makes the action the button's only click handler.
    void SetClickEvent(const engine::Action<>& InOnClick);

    const char* TypeName() const override { return "AssetLabCtr"; }
    static void RegisterType();
    // An asset type written in a template by name or by value.
    static bool ReadAssetType(const nlohmann::json& j, AssetType& OutType);

private:
    void OnUpdateAssetText(AssetType InType);
};

} // namespace game
