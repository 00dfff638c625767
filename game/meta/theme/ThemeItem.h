// One cell of the theme page's grid: the theme's thumbnail and its state (locked until a level,
// buyable for gold coins, owned, in use). A tap on it explains the lock, buys it, or puts it in
// use, downloading its background first when it is not on the device.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Text.h"
#include "game/framework/localization/LocalizationBind.h"
#include "game/meta/theme/ThemeBagCtrl.h"
#include "game/shell/ui/ButtonCustomized.h"

namespace game {

class ThemeItem : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> levelTextObj;
    engine::Ref<engine::GameObject> lockedStateObj;
    engine::Ref<engine::GameObject> selectedStateObj;
    engine::Ref<ButtonCustomized> selectBtn;
    engine::Ref<ButtonCustomized> coinBtn;
    engine::Ref<engine::Image> previewImg;
    engine::Ref<engine::Text> coinBtnText;
    engine::Ref<LocalizationBind> levelText;
    engine::Ref<engine::GameObject> borderObj;
    engine::Ref<engine::RecyclingGridView> gridView;
    ThemeBagCtrl* dataMgr = nullptr;
    ThemeItemUIData itemUIData;
    // The thumbnail bundle this cell holds.
    std::string curBgThumbKey;

    void Init(int32_t InIndex, ThemeBagCtrl& InDataMgr, engine::RecyclingGridView* InGrid);
    void RefreshUI();
    bool CanObtainByCoin() const;
    void LoadPreviewThumb();
    void ShowNormalStateUI();
    void CheckShowSelectedUI();
    void OnSelectBtnClick();
    void OnCoinBtnClick();
    void ObtainItemByCoin();
    void SelectItem();

    void OnDestroy() override;
    const char* TypeName() const override { return "ThemeItem"; }
    static void RegisterType();

private:
    // Puts the theme in use now, or once its background has downloaded.
    void SelectWhenDownloaded();
};

} // namespace game
