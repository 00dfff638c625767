/*
 * Splits the banner's work over two independent paths: asking for and hiding the advert goes to
 * the bound ad policy, while room and listeners go to the strip, whose calls do nothing when no
 * strip is bound.
 */
#include "game/coreplay/ui/LevelBanner.h"

#include "engine/core/Seam.h"
#include "game/coreplay/ui/BannerLayerCtrl.h"
#include "game/shell/ads/AdDealHook.h"
#include "game/shell/events/ShellPorts.h"

namespace game {

void LevelBanner::Init() {
    if (strip_) strip_->Init();
}

void LevelBanner::TryShowBanner() {
    // The hook's handlers run before the policy is asked, so what they change already counts for
    // this request.
    AdDealHook::BeginDeal.Invoke();
    engine::Seam<AdPolicyPort>::Get().TryShowBanner();
}

void LevelBanner::HideBanner() {
    engine::Seam<AdPolicyPort>::Get().HideBanner();
}

void LevelBanner::Refresh() {
    if (strip_) strip_->CheckShowBannerLayer();
}

void LevelBanner::RegisterAction() {
    if (strip_) strip_->RegisterAction();
}

void LevelBanner::UnRegisterAction() {
    if (strip_) strip_->UnRegisterAction();
}

} // namespace game
