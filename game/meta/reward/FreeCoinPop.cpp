/*
 * Ties the popup's two buttons to a plain close and to a rewarded video. A claim goes through the
 * ad port, and the coins are added only inside the reward callback, so a video that gives no
 * reward leaves both the balance and the popup as they were.
 */
#include "game/meta/reward/FreeCoinPop.h"

#include "engine/assets/TypeRegistration.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Seam.h"
#include "game/meta/assets/PlayerAssetMgr.h"
#include "game/shell/ads/ADPlacement.h"
#include "game/shell/events/ShellPorts.h"
#include "game/shell/events/GameEventHub.h"
#include "game/shell/ui/UIBaseFields.h"
#include "game/shell/ui/UIManager.h"

namespace game {

void FreeCoinPop::UIAwake(const UIParam& InParam) {
    UIBase::UIAwake(InParam);
    if (m_CloseBtn) m_CloseBtn->SetClickEvent(engine::Action<>::Bind<&FreeCoinPop::OnCloseClick>(this));
    if (m_ClaimBtn) m_ClaimBtn->SetClickEvent(engine::Action<>::Bind<&FreeCoinPop::OnClaimClick>(this));
}

void FreeCoinPop::OnCloseClick() {
    UIManager::Instance()->Close(this);
}

void FreeCoinPop::OnClaimClick() {
    engine::Ref<FreeCoinPop> self(this);
    engine::Seam<AdPolicyPort>::Get().ShowVideoOnlyReward(ADPlacement::VAD_FREE_COIN, engine::Action<>([self] {
        // The coins are added before the event, so listeners that read the balance see the new
        // one. Neither step needs the popup: when self.Get() gives null, only the close is
        // skipped.
        PlayerAssetMgr::Instance().AddAsset(AssetType::GoldCoin, FREE_GOLD_COINS);
        GameEventHub::Instance().Trigger(GameEvent::UpdateAssetText, AssetType::GoldCoin);
        if (FreeCoinPop* pop = self.Get()) UIManager::Instance()->Close(pop);
    }));
}

void FreeCoinPop::RegisterType() {
    auto b = engine::TypeRegistry::Register<FreeCoinPop>("FreeCoinPop");
    UIBase::RegisterFields(b);
    b.Reference("m_CloseBtn", &FreeCoinPop::m_CloseBtn).Reference("m_ClaimBtn", &FreeCoinPop::m_ClaimBtn);
}

} // namespace game
