// The prefab fields of the two text forms' base (its buttons, input, tip and placeholder), for the
// forms' type registrations.
#pragma once

#include "engine/assets/TypeRegistration.h"
#include "game/shell/settings/FormPop.h"
#include "game/shell/ui/UIBaseFields.h"

namespace game {

template <class T> void FormPop::RegisterFormFields(engine::TypeRegistry::Builder<T>& b) {
    UIBase::RegisterFields(b);
    // The members live on this base: each is named as a member of the registered type.
    b.Reference("m_CloseBtn", static_cast<engine::Ref<ButtonCustomized> T::*>(&FormPop::m_CloseBtn))
        .Reference("m_OkBtn", static_cast<engine::Ref<ButtonCustomized> T::*>(&FormPop::m_OkBtn))
        .Reference("m_InputFiled", static_cast<engine::Ref<engine::InputField> T::*>(&FormPop::m_InputFiled))
        .Reference("m_TipObj", static_cast<engine::Ref<engine::GameObject> T::*>(&FormPop::m_TipObj))
        .Reference("m_PlaceHolder", static_cast<engine::Ref<engine::Text> T::*>(&FormPop::m_PlaceHolder));
}

} // namespace game
