// One row of the language list: the language's own name in its own script, and whether it is the
// one selected.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/localization/LocalizationType.h"
#include "game/shell/ui/ButtonCustomized.h"

namespace game {

class LanguageItem : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> m_RectTransform;
    engine::Ref<ButtonCustomized> m_Btn;
    engine::Ref<engine::Text> m_Text;
    engine::Ref<engine::GameObject> m_SelectedObj;
    engine::Ref<engine::GameObject> m_UnselectedObj;
    LocalizationType m_LocalizationType = LocalizationType::None;

    engine::RectTransform* InRectTransform() const { return m_RectTransform.Get(); }
    void Initialize(LocalizationType type, std::function<void(LocalizationType)> click);
    void UpdateItem(bool selected);

    const char* TypeName() const override { return "LanguageItem"; }
    static void RegisterType();
};

} // namespace game
