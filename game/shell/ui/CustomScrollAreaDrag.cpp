/*
 * Hands the three stages of a drag to the linked scroll view, or drops them when none is linked;
 * BgScaler sets its scale once, from its size at start, and does not follow later size changes.
 */
#include "game/shell/ui/CustomScrollAreaDrag.h"

#include "engine/core/RectTransform.h"
#include "game/framework/ui/ScreenAdapter.h"

namespace game {

void CustomScrollAreaDrag::OnBeginDrag(engine::PointerEventData& e) {
    if (engine::ScrollRect* s = m_Scrollrect.Get()) s->OnBeginDrag(e);
}

void CustomScrollAreaDrag::OnDrag(engine::PointerEventData& e) {
    if (engine::ScrollRect* s = m_Scrollrect.Get()) s->OnDrag(e);
}

void CustomScrollAreaDrag::OnEndDrag(engine::PointerEventData& e) {
    if (engine::ScrollRect* s = m_Scrollrect.Get()) s->OnEndDrag(e);
}

void BgScaler::Start() {
    auto* rt = dynamic_cast<engine::RectTransform*>(transform());
    if (rt == nullptr) return;
    const engine::Rect r = rt->rect();
    rt->SetLocalScale(ScreenAdapter::Instance().GetAspectScale(r.width, r.height));
}

} // namespace game
