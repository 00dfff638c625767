/*
 * Reads the top and bottom cut-outs from the shared ScreenAdapter and applies them to the
 * rectangle's size and position. The type picks shifting, growing or shrinking, and the location
 * picks which cut-out counts. The changes are added to the values found at start, so running the
 * step twice would apply them twice.
 */
#include "game/framework/ui/SafeAdaptHandler.h"

#include "engine/assets/TypeRegistration.h"
#include "engine/assets/TypeRegistry.h"
#include "game/framework/log/LogUtil.h"
#include "game/framework/ui/ScreenAdapter.h"

namespace game {

void SafeAdaptHandler::Start() {
    rectTrans = dynamic_cast<engine::RectTransform*>(transform());
    // On an object whose transform is not a RectTransform, nothing is adjusted.
    if (!rectTrans) return;
    const ScreenAdapter& screen = ScreenAdapter::Instance();
    // Both vectors have x = 0, so the vector arithmetic below changes height and vertical position
    // only.
    const glm::vec2 top = screen.TopNotchHeight;
    const glm::vec2 bottom = screen.BottomNotchHeight;
    const glm::vec2 size = rectTrans->sizeDelta();
    const glm::vec2 pos = rectTrans->anchoredPosition();
    // Relative to the anchors the bottom edge lies at pos - p * size and the top edge at
    // pos + (1 - p) * size, so each change keeps the edge it should.
    const auto pivot = [this] { return rectTrans->pivot().y; };
    switch (m_Type) {
    case SafeAdaptType::Move:
        if (m_Location == SafeAdaptLocation::Top) rectTrans->SetAnchoredPosition(pos - top);
        // The centre of the area between the cut-outs: with 90 at the top and 72 at the bottom it
        // lies 9 lower.
        if (m_Location == SafeAdaptLocation::Center)
            rectTrans->SetAnchoredPosition(pos + (bottom - top) * 0.5f);
        if (m_Location == SafeAdaptLocation::Bottom) rectTrans->SetAnchoredPosition(pos + bottom);
        break;
    case SafeAdaptType::IncreaseArea:
        // The top edge stays and the bottom edge drops: for height 200, pivot 0.5 and a cut-out of
        // 90, the height becomes 290 and the position -45, so the top is still at 100.
        if (m_Location == SafeAdaptLocation::Top) {
            rectTrans->SetSizeDelta(size + top);
            rectTrans->SetAnchoredPosition(pos - top * (1.0f - pivot()));
        } else if (m_Location == SafeAdaptLocation::Bottom) {
            rectTrans->SetSizeDelta(size + bottom);
            rectTrans->SetAnchoredPosition(pos + bottom * pivot());
        } else {
            LogUtil::LogError("Invalid safe adapt type", LogModule::AdaptUtil);
        }
        break;
    case SafeAdaptType::ReduceArea:
        if (m_Location == SafeAdaptLocation::Top) {
            rectTrans->SetSizeDelta(size - top);
            rectTrans->SetAnchoredPosition(pos - top * pivot());
        } else if (m_Location == SafeAdaptLocation::Bottom) {
            rectTrans->SetSizeDelta(size - bottom);
            rectTrans->SetAnchoredPosition(pos + bottom * (1.0f - pivot()));
        } else if (m_Location == SafeAdaptLocation::Center) {
            // Both edges move inwards, each by its own cut-out.
            rectTrans->SetSizeDelta(size - (bottom + top));
            rectTrans->SetAnchoredPosition(pos - top * pivot() + bottom * (1.0f - pivot()));
        }
        break;
    }
}

void SafeAdaptHandler::RegisterType() {
    engine::TypeRegistry::Register<SafeAdaptHandler>("SafeAdaptHandler")
        .Field("m_Location", &SafeAdaptHandler::m_Location)
        .Field("m_Type", &SafeAdaptHandler::m_Type);
}

} // namespace game
