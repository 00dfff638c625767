/*
 * Scales the background rect on each axis by the ratio of the canvas size to its own size, so it
 * covers the canvas even when their proportions differ.
 */
#include "game/meta/island/IslandBgAdapt.h"

#include "engine/assets/TypeRegistry.h"
#include "game/framework/log/LogUtil.h"
#include "game/framework/ui/ScreenAdapter.h"

namespace game {

void IslandBgAdapt::Adapt() {
    engine::RectTransform* rect = bgRect.Get();
    if (rect == nullptr) return;
    const float width = rect->rect().width;
    const float height = rect->rect().height;
    // Written as negated comparisons so that NaN is refused too, before the divisions below.
    if (!(width > 0.0f) || !(height > 0.0f)) {
        LogUtil::LogErrorFormat("IslandBgAdapt {0} has no area ({1} x {2})", LogModule::Island, rect->gameObject()->name(),
                                width, height);
        return;
    }
    // The rect is sized in world units, the canvas in canvas units of CanvasScale world units each.
    const ScreenAdapter& screen = ScreenAdapter::Instance();
    // For example, 1000 canvas units at a scale of 0.01 over a rect 5 wide give 2.
    rect->SetLocalScale({screen.CanvasWidth * ScreenAdapter::CanvasScale / width,
                         screen.CanvasHeight * ScreenAdapter::CanvasScale / height, 1.0f});
}

void IslandBgAdapt::RegisterType() {
    engine::TypeRegistry::Register<IslandBgAdapt>("IslandBgAdapt").Reference("bgRect", &IslandBgAdapt::bgRect);
}

} // namespace game
