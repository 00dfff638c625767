/*
 * Cycles through a list of scene objects, keeping one active and giving a gradient the two colours
 * stored at the same index. Awake publishes the component through instance_ and shows the entry at
 * curIndex without animation; each later call to ShowCircleSceneIndex moves one entry on.
 */
#include "game/coreplay/view/IslandTestShow.h"

#include "game/framework/log/LogUtil.h"
#include "game/shell/render/ColorUtil.h"

namespace game {

void IslandTestShow::Awake() {
    instance_ = this;
    ShowCircleSceneIndex(false);
}

void IslandTestShow::OnDestroy() {
    // A later instance may have taken the slot in its own Awake, so it is cleared only by the one
    // that still holds it.
    if (instance_.Get() == this) instance_.Reset();
}

engine::Color IslandTestShow::ColorAt(const std::vector<std::string>& list, int32_t index, const char* listName) {
    if (index >= 0 && static_cast<size_t>(index) < list.size()) return ColorUtil::ParseColor(list[static_cast<size_t>(index)]);
    LogUtil::LogErrorFormat("IslandTestShow.ShowCircleSceneIndex {0} has no colour for scene {1}", LogModule::Coreplay,
                            listName, index);
    return engine::Color::white();
}

void IslandTestShow::ShowCircleSceneIndex(bool animated) {
    if (!toShowSceneList.empty()) {
        // Between calls curIndex already names the next scene and may equal the list size: with 3
        // scenes, 3 wraps to 0 here.
        curIndex %= static_cast<int32_t>(toShowSceneList.size());
        for (size_t i = 0; i < toShowSceneList.size(); ++i)
            if (engine::GameObject* scene = toShowSceneList[i].Get()) scene->SetActive(static_cast<int32_t>(i) == curIndex);
        const engine::Color bottom = ColorAt(targetBottomStr, curIndex, "targetBottomStr");
        const engine::Color top = ColorAt(targetUpStr, curIndex, "targetUpStr");
        if (ImgGradient* gradient = imgGradient.Get()) {
            if (animated) {
                gradient->SetColorAni(bottom, top);
            } else {
                gradient->SetColor(bottom, top);
            }
        }
    }
    ++curIndex;
}

void IslandTestShow::ShowSceneScale(float scale) {
    for (const auto& ref : toShowSceneList)
        if (engine::GameObject* scene = ref.Get()) scene->transform()->SetLocalScale({scale, scale, scale});
}

} // namespace game
