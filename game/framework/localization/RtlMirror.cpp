/*
 * Mirrors a row of interface elements left to right and back as the language changes. Awake
 * records the layout of the row's direct rect children, and of the row itself when asked, then
 * listens for language changes and applies the current language. Apply works from that recorded
 * layout, not from the present one, so repeated calls don't add up. Children added after Awake
 * aren't recorded and stay untouched.
 */
#include "game/framework/localization/RtlMirror.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/core/AppEventHub.h"
#include "game/framework/localization/LocalizationManager.h"

namespace game {
namespace {

// Swaps left and right at the same height; centred anchors come back unchanged.
engine::TextAnchor Mirrored(engine::TextAnchor a) {
    using A = engine::TextAnchor;
    switch (a) {
    case A::UpperLeft: return A::UpperRight;
    case A::UpperRight: return A::UpperLeft;
    case A::MiddleLeft: return A::MiddleRight;
    case A::MiddleRight: return A::MiddleLeft;
    case A::LowerLeft: return A::LowerRight;
    case A::LowerRight: return A::LowerLeft;
    default: return a;
    }
}

} // namespace

// Takes the present layout as the left-to-right reference, so it must run before the first Apply;
// a rect recorded while mirrored would have its two directions reversed. The rect must not be
// null.
void RtlMirror::Keep(engine::RectTransform* rect) {
    Child c;
    c.rect = rect;
    c.anchorMin = rect->anchorMin();
    c.anchorMax = rect->anchorMax();
    c.pivot = rect->pivot();
    c.position = rect->anchoredPosition();
    if (engine::Text* text = rect->gameObject()->GetComponent<engine::Text>()) {
        c.text = text;
        c.alignment = text->alignment();
    }
    // Any other image leaves bar unset, and Apply then doesn't touch its fill origin.
    if (engine::Image* image = rect->gameObject()->GetComponent<engine::Image>();
        image != nullptr && image->type() == engine::Image::Type::Filled &&
        image->fillMethod() == engine::Image::FillMethod::Horizontal) {
        c.bar = image;
        c.fillOrigin = image->fillOrigin();
    }
    // The row itself is excluded even if it is named Icon, because a negative scale on it would
    // also flip its children, texts included.
    c.turns = m_TurnIcon && rect != transform() && rect->gameObject()->name() == "Icon";
    c.scaleX = rect->localScale().x;
    children_.push_back(c);
}

void RtlMirror::Awake() {
    if (m_MirrorSelf && transform()->IsRect()) Keep(static_cast<engine::RectTransform*>(transform()));
    for (engine::Transform* t : transform()->children())
        if (t->IsRect()) Keep(static_cast<engine::RectTransform*>(t));
    AppEventHub::Instance().Register(AppEvent::OnLocalizationUpdated,
                                     engine::Action<LocalizationType>::Bind<&RtlMirror::OnLocalizationUpdated>(this), 0);
    listening_ = true;
    // Applies the language already in force, so the row doesn't wait for an event to be laid out
    // correctly.
    Apply(LocalizationTypeUtil::IsRightToLeft(LocalizationManager::Instance().Localization()));
}

void RtlMirror::OnDestroy() {
    // Only Awake sets the flag, so a component destroyed before waking has nothing to unregister.
    if (!listening_) return;
    AppEventHub::Instance().UnRegister(AppEvent::OnLocalizationUpdated,
                                       engine::Action<LocalizationType>::Bind<&RtlMirror::OnLocalizationUpdated>(this));
    listening_ = false;
}

void RtlMirror::OnLocalizationUpdated(LocalizationType type) {
    Apply(LocalizationTypeUtil::IsRightToLeft(type));
}

void RtlMirror::Apply(bool rightToLeft) {
    mirrored_ = rightToLeft;
    for (const Child& c : children_) {
        engine::RectTransform* rect = c.rect.Get();
        // A recorded child may have been destroyed since Awake; it is skipped and the others are
        // still laid out.
        if (rect == nullptr) continue;
        // Only the horizontal half: a screen may have moved a child up or down since.
        const glm::vec2 min = rect->anchorMin(), max = rect->anchorMax(), pivot = rect->pivot();
        const float y = rect->anchoredPosition().y;
        if (rightToLeft) {
            // The rect seen in a mirror about the row's vertical middle line.
            rect->SetAnchorMin({1.0f - c.anchorMax.x, min.y});
            // Minimum and maximum trade places as they are reflected, which keeps them in order: a
            // template span of 0.1 to 0.4 becomes 0.6 to 0.9.
            rect->SetAnchorMax({1.0f - c.anchorMin.x, max.y});
            rect->SetPivot({1.0f - c.pivot.x, pivot.y});
            // With anchor and pivot reflected, the offset only changes sign: a child 20 units in
            // from the left edge (x = 20) ends up 20 units in from the right (x = -20).
            rect->SetAnchoredPosition({-c.position.x, y});
        } else {
            rect->SetAnchorMin({c.anchorMin.x, min.y});
            rect->SetAnchorMax({c.anchorMax.x, max.y});
            rect->SetPivot({c.pivot.x, pivot.y});
            rect->SetAnchoredPosition({c.position.x, y});
        }
        if (engine::Text* text = c.text.Get()) text->SetAlignment(rightToLeft ? Mirrored(c.alignment) : c.alignment);
        if (engine::Image* bar = c.bar.Get()) bar->SetFillOrigin(rightToLeft ? 1 - c.fillOrigin : c.fillOrigin);
        if (c.turns) {
            const glm::vec3 scale = rect->localScale();
            // The sign comes from the recorded scaleX, so a second mirrored call gives -1 again
            // for a template scale of 1 and doesn't flip it back. The y and z scales keep their
            // present values.
            rect->SetLocalScale({rightToLeft ? -c.scaleX : c.scaleX, scale.y, scale.z});
        }
    }
}

void RtlMirror::RegisterType() {
    engine::TypeRegistry::Register<RtlMirror>("RtlMirror")
        .Field("m_MirrorSelf", &RtlMirror::m_MirrorSelf)
        .Field("m_TurnIcon", &RtlMirror::m_TurnIcon);
}

} // namespace game
