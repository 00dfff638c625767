/*
 * Registers the home view with the engine's type registry, pairing a string name with a member
 * pointer for each reference, so the view itself holds no logic and its fields are filled from
 * data.
 */
#include "game/meta/home/IslandHomeView.h"

#include "engine/assets/TypeRegistry.h"

namespace game {

void IslandHomeView::RegisterType() {
    // The strings are keys in their own right: renaming a member leaves its key as it was, while a
    // changed key no longer matches data written under the old one.
    engine::TypeRegistry::Register<IslandHomeView>("IslandHomeView")
        .Reference("leftArrowBtn", &IslandHomeView::leftArrowBtn)
        .Reference("rightArrowBtn", &IslandHomeView::rightArrowBtn)
        .Reference("buildBtn", &IslandHomeView::buildBtn)
        .Reference("bubbleObj", &IslandHomeView::bubbleObj)
        .Reference("closeIslandEnterStateBtn", &IslandHomeView::closeIslandEnterStateBtn)
        .Reference("openIslandEnterStateArea", &IslandHomeView::openIslandEnterStateArea)
        .Reference("SwitchParent", &IslandHomeView::SwitchParent)
        .Reference("SwitchText", &IslandHomeView::SwitchText)
        .Reference("SwitchTMP", &IslandHomeView::SwitchTMP)
        .Reference("BuildAni", &IslandHomeView::BuildAni)
        .Reference("PlayAni", &IslandHomeView::PlayAni)
        .Reference("SwitchAni", &IslandHomeView::SwitchAni)
        .Reference("SettingBtnAni", &IslandHomeView::SettingBtnAni)
        .Reference("IslandExitBtnAni", &IslandHomeView::IslandExitBtnAni)
        .Reference("BuildPanel", &IslandHomeView::BuildPanel)
        .Reference("PlayPanel", &IslandHomeView::PlayPanel)
        .Reference("NailManBtn", &IslandHomeView::NailManBtn);
}

} // namespace game
