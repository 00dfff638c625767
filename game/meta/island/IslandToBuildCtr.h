// The build bubble over the island: in play mode a prompt to build (while there are building coins)
// or the step's progress in percent, in build mode the progress; it follows the step's bubble point
// on screen. Beside it the download button bound over a preview island that needs its bundles.
#pragma once

#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/framework/core/Singleton.h"
#include "game/shell/ui/ButtonCustomized.h"

namespace game {

class IslandToBuildView : public engine::Component {
public:
    engine::Ref<ButtonCustomized> toBuildBubbleObj;
    engine::Ref<engine::GameObject> buildProgressBubbleObj;
    engine::Ref<engine::Text> buildProgressText;
    engine::Ref<engine::RectTransform> BubblePos;
    engine::Ref<engine::Animation> BubblePosAni;
    engine::Ref<ButtonCustomized> DownloadBtn;

    const char* TypeName() const override { return "IslandToBuildView"; }
    static void RegisterType();
};

class IslandToBuildCtr : public Singleton<IslandToBuildCtr> {
public:
    // Path of a step's bubble point under the step object.
    static constexpr const char* BubblePosPath = "FX_Finish/BubblePos";

    void Init(engine::GameObject* bubbleObj, const engine::Action<>& onTap);
    void TryBindBubble();
    void BindBubblePos(engine::GameObject* stepObj);
    void SetProgress();
    void SetProgressWithAni(float progress);
    void ShowBubbleWithAni(bool show, bool withAni);
    // Play mode: the prompt while there are coins to build with, else the progress.
    void SetStateOutside(bool isAni);
    // Build mode: the progress.
    void SetStateInside(bool isAni);
    void BindDownloadBtn(engine::Transform* sceneTrans);
    void ReleaseDownloadBtn();

    // "P0" of en-US: the progress in whole percent with the sign (0.456 gives "46%").
    static std::string PercentText(float progress);

    IslandToBuildView* View() const { return view_.Get(); }
    engine::RectTransform* SelfRectTrans() const { return selfRectTrans_.Get(); }
    bool IsShowing() const { return isShowing; }

private:
    friend class Singleton<IslandToBuildCtr>;
    IslandToBuildCtr() = default;
    // The island in view is complete or is not the one being built: no bubble.
    bool HideWhenNotBuilding();
    void ShowProgressBubble();

    engine::Ref<engine::RectTransform> selfRectTrans_;
    engine::Ref<IslandToBuildView> view_;
    engine::Action<> onTap_;
    bool isShowing = false;
    bool registered_ = false;
};

} // namespace game
