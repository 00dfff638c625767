// The global toast: one instance under the UI manager's Top layer that fades in a short text at a
// given height, lets it rise, and fades it out again.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace game {

class GlobalTip : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_TipText;
    engine::Ref<engine::CanvasGroup> m_CanvasGroup;
    engine::Ref<engine::RectTransform> m_TipBg;

    // Makes the instance from its template once; needs the UI manager's layers.
    static void CreateInstance();
    static GlobalTip* Instance() { return instance.Get(); }
    // Shows the text at canvas height `y` (in canvas units from the centre).
    void ShowTipByPosY(const std::string& tip, float y);

    static constexpr float FADE_TIME_F = 0.3f;
    static constexpr float RISE_TIME_F = 2.0f;
    static constexpr float RISE_HEIGHT_F = 150.0f;
    static constexpr float BG_PADDING_F = 60.0f;

    void OnDestroy() override;
    const char* TypeName() const override { return "GlobalTip"; }
    static void RegisterType();

private:
    void SetUp();

    static inline engine::Ref<GlobalTip> instance;
    engine::SequencePtr freeTipSequence;
};

} // namespace game
