// The strip at the edge of the level screen kept free for the banner advert, shown only while
// banners may show, with a close button that leads to the remove-ads offer. The screen's content
// (board and bars) stands on top of the strip while it shows.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "game/shell/ui/ButtonCustomized.h"

namespace game {

class BannerLayerCtrl : public engine::Behaviour {
public:
    // Room above the banner itself.
    static constexpr float BANNER_MARGIN_F = 8.0f;

    engine::Ref<engine::RectTransform> m_BannerLayerRectTrans;
    engine::Ref<ButtonCustomized> m_BannerCloseBtn;
    // The rect of everything the banner must not cover; its bottom edge rises with the strip.
    engine::Ref<engine::RectTransform> m_ContentRect;

    void Init();
    void OnClickCloseBanner();
    void RegisterAction();
    void UnRegisterAction();
    void CheckShowBannerLayer();

    const char* TypeName() const override { return "BannerLayerCtrl"; }
    static void RegisterType();
};

} // namespace game
