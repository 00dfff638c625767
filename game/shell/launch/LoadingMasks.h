// The three full-screen covers: the launch cover over the start-up until the first screen is ready,
// the scene cover over the change between the puzzle and the home page, and the warm-start splash.
// Each is one instance made from its template in the local bundles. A cover whose instance could
// not be made still calls its callbacks at once, since they carry on the start or the scene change.
#pragma once

#include <functional>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

using MaskCallback = std::function<void()>;

class LaunchLoadingMask : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> m_RectTrans;
    engine::Ref<engine::CanvasGroup> m_CanvasGroup;
    engine::Ref<engine::Transform> m_BottomBgTrans;
    static constexpr float FADE_TIME_F = 0.3f;
    static constexpr float BG_DESIGN_HEIGHT_F = 2340.0f;

    static void CreateInstance(engine::Transform* parent);
    static LaunchLoadingMask* Instance() { return instance.Get(); }
    static void ShowLaunchLoading(const MaskCallback& InOnShowEnd);
    // Fades the cover out, destroys the launch canvas it sits on and gives its bundle back. A
    // second call while the fade runs only adds its callback to the end of that fade.
    static void HideLaunchLoading(const MaskCallback& InOnHideEnd);

    void OnDestroy() override;
    const char* TypeName() const override { return "LaunchLoadingMask"; }

private:
    void SetUp();
    static inline engine::Ref<LaunchLoadingMask> instance;
    bool hiding_ = false;
    std::vector<MaskCallback> onHideEnds_;
};

class SceneLoadingMask : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> m_RectTrans;
    engine::Ref<engine::CanvasGroup> m_CanvasGroup;
    engine::Ref<engine::Animation> m_OpenCloseAni;
    static constexpr float LOADING_COMMON_TIME_F = 0.25f;

    static void CreateInstance();
    static SceneLoadingMask* Instance() { return instance.Get(); }
    static void ShowSceneLoading(const MaskCallback& InOnShowEnd);
    static void HideSceneLoading(const MaskCallback& InOnHideEnd);

    void OnDestroy() override;
    const char* TypeName() const override { return "SceneLoadingMask"; }

private:
    engine::Routine ShowRoutine(MaskCallback onShowEnd);
    engine::Routine HideRoutine(MaskCallback onHideEnd);
    static inline engine::Ref<SceneLoadingMask> instance;
};

class HotLaunchMask : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> m_RectTrans;
    engine::Ref<engine::Animation> m_OpenCloseAni;

    static void CreateInstance();
    static HotLaunchMask* Instance() { return instance.Get(); }
    // Does nothing without an instance.
    static void ShowHotLaunch(float showTime, const MaskCallback& InOnShowEnd, const MaskCallback& InOnCloseEnd);

    void OnDestroy() override;
    const char* TypeName() const override { return "HotLaunchMask"; }

private:
    engine::Routine ShowRoutine(float showTime, MaskCallback onShowEnd, MaskCallback onCloseEnd);
    static inline engine::Ref<HotLaunchMask> instance;
};

// The covers' prefab registrations.
void RegisterLoadingMaskTypes();

} // namespace game
