// The banner advert of the level screen: asked for when the screen shows or a level starts (after
// the remote configuration's deal hook), hidden when the screen hides, with the strip kept free
// for it (BannerLayerCtrl) following whether banners may show.
#pragma once

#include "engine/core/Object.h"

namespace game {

class BannerLayerCtrl;

class LevelBanner {
public:
    void Bind(const engine::Ref<BannerLayerCtrl>& InStrip) { strip_ = InStrip; }
    // Once, when the screen is loaded: the strip's close button.
    void Init();
    void TryShowBanner();
    void HideBanner();
    // The strip shows or hides, and the screen's content makes room for it.
    void Refresh();
    // While the screen shows, removing the adverts takes the strip away.
    void RegisterAction();
    void UnRegisterAction();

private:
    engine::Ref<BannerLayerCtrl> strip_;
};

} // namespace game
