/*
 * Wires two buttons of the demo screen when it awakes. Each is looked up by its path in the
 * template, and one that is not found is left out without stopping the other.
 */
#include "game/shell/launch/DemoPage.h"

#include "engine/core/GameObject.h"
#include "game/framework/localization/LocalizationManager.h"
#include "game/shell/launch/LoadingMasks.h"
#include "game/shell/ui/ButtonCustomized.h"
#include "game/shell/ui/GlobalTip.h"

namespace game {
namespace {

// Null both when the path leads nowhere and when the object there has no ButtonCustomized, so
// callers test one result.
ButtonCustomized* ButtonAt(engine::Transform* root, const char* path) {
    engine::Transform* t = root->Find(path);
    return t != nullptr ? t->gameObject()->GetComponent<ButtonCustomized>() : nullptr;
}

} // namespace

void DemoPage::UIAwake(const UIParam& /*InParam*/) {
    if (ButtonCustomized* play = ButtonAt(transform(), "Panel/PlayButton")) {
        play->SetClickEvent(engine::Action<>([] {
            // The cover is taken away from the callback given to the showing call, not right after
            // that call.
            SceneLoadingMask::ShowSceneLoading([] { SceneLoadingMask::HideSceneLoading({}); });
        }));
    }
    if (ButtonCustomized* build = ButtonAt(transform(), "Panel/TipButton")) {
        build->SetClickEvent(engine::Action<>([] {
            // The instance is requested before it is fetched, and the result is still tested
            // because it may be null.
            GlobalTip::CreateInstance();
            if (GlobalTip* tip = GlobalTip::Instance())
                tip->ShowTipByPosY(LocalizationManager::Instance().GetText("home_guide_tip"), TIP_POS_Y_F);
        }));
    }
}

void DemoPage::RegisterType() {
    auto b = engine::TypeRegistry::Register<DemoPage>("DemoPage");
    UIBase::RegisterFields(b);
}

} // namespace game
