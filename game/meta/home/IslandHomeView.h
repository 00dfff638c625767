// The field holder of the home page's island half, filled by the page's template: the arrows,
// the mode switch and its caption, the exit-build button, the press area over the island, the two
// panels with their animation players, and the build button's place.
#pragma once

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "game/framework/localization/LocalizationBind.h"
#include "game/meta/home/HomeIslandDrag.h"
#include "game/shell/ui/ButtonCustomized.h"

namespace game {

class IslandHomeView : public engine::Component {
public:
    engine::Ref<ButtonCustomized> leftArrowBtn;
    engine::Ref<ButtonCustomized> rightArrowBtn;
    // The build button's object; the button itself comes with the building.
    engine::Ref<engine::GameObject> buildBtn;
    engine::Ref<engine::GameObject> bubbleObj;
    engine::Ref<ButtonCustomized> closeIslandEnterStateBtn;
    engine::Ref<HomeIslandDrag> openIslandEnterStateArea;
    engine::Ref<engine::RectTransform> SwitchParent;
    engine::Ref<engine::RectTransform> SwitchText;
    engine::Ref<LocalizationBind> SwitchTMP;
    engine::Ref<engine::Animation> BuildAni;
    engine::Ref<engine::Animation> PlayAni;
    engine::Ref<engine::Animation> SwitchAni;
    engine::Ref<engine::Animation> SettingBtnAni;
    engine::Ref<engine::Animation> IslandExitBtnAni;
    engine::Ref<engine::RectTransform> BuildPanel;
    engine::Ref<engine::RectTransform> PlayPanel;
    engine::Ref<ButtonCustomized> NailManBtn;

    const char* TypeName() const override { return "IslandHomeView"; }
    static void RegisterType();
};

} // namespace game
