// A developer tool that takes no part in play: shows the island scenes one by one over their
// background gradients, to preview islands and their colours. Each call shows the next scene.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/shell/render/ImgGradient.h"

namespace game {

class IslandTestShow : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> toShowSceneList;
    engine::Ref<ImgGradient> imgGradient;
    // HTML colours of the background's bottom and top for each scene, in the scenes' order.
    std::vector<std::string> targetBottomStr;
    std::vector<std::string> targetUpStr;
    int32_t curIndex = 0;

    static IslandTestShow* Instance() { return instance_.Get(); }

    // Becomes the instance and shows the first scene at once.
    void Awake() override;
    void OnDestroy() override;
    void ShowCircleSceneIndex(bool animated);
    void ShowSceneScale(float scale);
    const char* TypeName() const override { return "IslandTestShow"; }

private:
    // The colour at the index; white, with one error line, past the end of the list.
    static engine::Color ColorAt(const std::vector<std::string>& list, int32_t index, const char* listName);

    static inline engine::Ref<IslandTestShow> instance_;
};

} // namespace game
