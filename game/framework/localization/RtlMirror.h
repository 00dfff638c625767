// Sits on a row of a screen template whose children pair an icon and a text, and mirrors the row
// for a language written right to left: the children swap sides, their texts' alignment turns and
// a bar filled from the left fills from the right.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/shaping/TextSettings.h"
#include "game/framework/localization/LocalizationType.h"

namespace engine {
class Image;
class RectTransform;
class Text;
} // namespace engine

namespace game {

class RtlMirror : public engine::Behaviour {
public:
    // The row itself also stands mirrored in its parent, for a row that sits over another
    // screen's mirrored row.
    bool m_MirrorSelf = false;
    // The child named Icon points along the reading direction (an arrow on), so it turns round too.
    bool m_TurnIcon = false;

    void Awake() override;
    void OnDestroy() override;

    // Lays the children out as the template has them (left to right) or mirrored.
    void Apply(bool rightToLeft);
    bool mirrored() const { return mirrored_; }

    static void RegisterType();
    const char* TypeName() const override { return "RtlMirror"; }

private:
    // A child as the template lays it out.
    struct Child {
        engine::Ref<engine::RectTransform> rect;
        glm::vec2 anchorMin{0.0f}, anchorMax{0.0f}, pivot{0.0f}, position{0.0f}; // x is what mirrors
        engine::Ref<engine::Text> text;
        engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter;
        engine::Ref<engine::Image> bar; // filled from one side
        int32_t fillOrigin = 0;
        bool turns = false;
        float scaleX = 1.0f;
    };

    void OnLocalizationUpdated(LocalizationType type);
    void Keep(engine::RectTransform* rect);

    std::vector<Child> children_;
    bool mirrored_ = false;
    bool listening_ = false;
};

} // namespace game
