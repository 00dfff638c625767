// The prefab fields every screen has (its flags, background alpha, name, layer and clips), for the
// screens' type registrations.
#pragma once

#include <cstdint>
#include <string>

#include "engine/assets/TypeRegistration.h"
#include "game/shell/ui/UIBase.h"

namespace game {

// Each reader checks the JSON type first and returns false on a mismatch, leaving the member at
// its former value. T is the screen type being registered, so the same settings can be read into
// derived screens.
template <class T> void UIBase::RegisterFields(engine::TypeRegistry::Builder<T>& b) {
    // The settings live on the base, so each is set through the base's member.
    auto flag = [&b](const char* name, bool UIBase::*member) {
        // The member pointer is captured by value, since the reader is kept by the builder after
        // this helper's arguments are gone.
        b.Custom(name, [member](T& ui, const nlohmann::json& j, const engine::PrefabContext&) {
            if (!j.is_boolean()) return false;
            static_cast<UIBase&>(ui).*member = j.get<bool>();
            return true;
        });
    };
    flag("m_PropertyCondition", &UIBase::m_PropertyCondition);
    flag("m_NeedCloseCoveredUI", &UIBase::m_NeedCloseCoveredUI);
    flag("m_CanBack", &UIBase::m_CanBack);
    flag("m_NeedRelease", &UIBase::m_NeedRelease);
    b.Custom("m_BgAlpha", [](T& ui, const nlohmann::json& j, const engine::PrefabContext&) {
         if (!j.is_number()) return false;
         ui.m_BgAlpha = j.get<float>();
         return true;
     })
        .Custom("m_PrefabName", [](T& ui, const nlohmann::json& j, const engine::PrefabContext&) {
            if (!j.is_string()) return false;
            const auto view = UIViewUtil::FromName(j.get<std::string>());
            // A name that matches no view is refused and does not reset the view to None.
            if (!view) return false;
            ui.m_PrefabName = *view;
            return true;
        })
        .Custom("m_Layer", [](T& ui, const nlohmann::json& j, const engine::PrefabContext&) {
            if (!j.is_string()) return false;
            // The search compares exact names and stops before Max: "Mask" gives layer 6, while
            // "Max" and "mask" are refused.
            for (int32_t i = 0; i < static_cast<int32_t>(UILayer::Max); ++i) {
                if (UILayerName(static_cast<UILayer>(i)) == j.get<std::string>()) {
                    ui.m_Layer = static_cast<UILayer>(i);
                    return true;
                }
            }
            return false;
        })
        .Custom("openClipName", [](T& ui, const nlohmann::json& j, const engine::PrefabContext&) {
            if (!j.is_string()) return false;
            // Goes through the virtual setter, so a screen that overrides it receives the name.
            // The name must be in place before InitializeByMgr, which looks the clips up by it.
            ui.SetOpenClipName(j.get<std::string>());
            return true;
        })
        .Custom("closeClipName", [](T& ui, const nlohmann::json& j, const engine::PrefabContext&) {
            if (!j.is_string()) return false;
            ui.SetCloseClipName(j.get<std::string>());
            return true;
        });
}

} // namespace game
