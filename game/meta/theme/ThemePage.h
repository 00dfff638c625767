// The theme page over the level screen: every theme in a scrolling grid and the gold coins held.
// The banner advert stays hidden while it shows.
#pragma once

#include "engine/core/Object.h"
#include "game/meta/assets/AssetLabCtr.h"
#include "game/meta/theme/ThemeScroll.h"
#include "game/shell/ui/ButtonCustomized.h"
#include "game/shell/ui/UIBase.h"

namespace game {

class ThemePage : public UIBase {
public:
    engine::Ref<ButtonCustomized> m_CloseBtn;
    engine::Ref<ThemeScroll> m_ThemeScroll;
    engine::Ref<AssetLabCtr> m_CoinAssetCtr;

    void OnCloseClick();

    const char* TypeName() const override { return "ThemePage"; }
    static void RegisterType();

protected:
    void UIAwake(const UIParam& InParam) override;
    void UIWillShow(const UIParam& InParam) override;
    void UIDisabled() override;
};

} // namespace game
