/*
 * Works out a rectangle from its parent's rectangle, two anchors, a pivot and a size delta, and
 * stores only the last four, so the rect is computed afresh at each call. A position is held as
 * the transform's local position, and the anchored position is derived from it by subtracting a
 * reference point. Because that point moves with the parent's rect and with the anchors, changes
 * run through ChangeRect, which compares the rect before and after and passes a difference down to
 * the children. Each child shifts its local position and repeats this for its own children.
 */
#include "engine/core/RectTransform.h"

namespace engine {

// Both anchors are turned into points of the parent's rect, and the pivot picks a point between
// them. In a parent rect from (-200, -100) to (200, 100), anchors both at (1, 1) give (200, 100)
// whatever the pivot is.
glm::vec2 RectTransform::AnchorReference(const Rect& parent, const glm::vec2& anchorMin,
                                         const glm::vec2& anchorMax, const glm::vec2& pivot) {
    const glm::vec2 lo = parent.min() + parent.size() * anchorMin;
    const glm::vec2 hi = parent.min() + parent.size() * anchorMax;
    return lo + (hi - lo) * pivot;
}

Rect RectTransform::parentRect() const {
    if (const Transform* p = parent()) {
        if (const RectTransform* rp = p->AsRect()) return rp->rect();
    }
    // An empty parent rect puts the anchor reference at (0, 0), so the anchored position equals
    // the local one and the size is the size delta alone.
    return {};
}

// The size is the anchored share of the parent plus the size delta: a 400 wide parent, anchors 0
// to 1 and a delta of -20 give 380. With a pivot of 0.5 the rect then starts at x = -190.
Rect RectTransform::rect() const {
    const Rect pr = parentRect();
    const glm::vec2 size = pr.size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

// The old rect must be taken before the change runs, since nothing caches it. An equal rect ends
// the work here, but a pivot change counts as a difference even at the same size, because the
// rect's origin moves.
template <class F> void RectTransform::ChangeRect(F&& change) {
    const Rect before = rect();
    change();
    const Rect after = rect();
    if (before == after) return;
    for (Transform* child : children())
        if (RectTransform* rt = child->AsRect()) rt->OnParentRectChanged(before, after);
}

void RectTransform::OnParentRectChanged(const Rect& oldParent, const Rect& newParent) {
    const glm::vec2 oldRef = AnchorReference(oldParent, anchorMin_, anchorMax_, pivot_);
    const glm::vec2 newRef = AnchorReference(newParent, anchorMin_, anchorMax_, pivot_);
    const glm::vec2 shift = newRef - oldRef;
    // The parent already has its new rect by now, so rect() would give the new size. The old one
    // is rebuilt from oldParent instead.
    const Rect before = [&] {
        const glm::vec2 size = oldParent.size() * (anchorMax_ - anchorMin_) + sizeDelta_;
        return Rect{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    }();
    if (shift != glm::vec2(0.0f)) {
        const glm::vec3 p = localPosition();
        SetLocalPosition({p.x + shift.x, p.y + shift.y, p.z});
    }
    const Rect after = rect();
    // With the two anchors together the size doesn't depend on the parent, so the walk down the
    // tree stops here.
    if (before == after) return;
    for (Transform* child : children())
        if (RectTransform* rt = child->AsRect()) rt->OnParentRectChanged(before, after);
}

// Expects the new parent to be in place already, as rect() reads it while the old rect is rebuilt
// from oldParent. This rect's own local position is left alone; only the children are shifted.
void RectTransform::OnParentChanged(Transform* oldParent) {
    const auto* oldRect = dynamic_cast<const RectTransform*>(oldParent);
    const Rect oldParentRect = oldRect != nullptr ? oldRect->rect() : Rect{};
    const glm::vec2 oldSize = oldParentRect.size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    const Rect before{-pivot_.x * oldSize.x, -pivot_.y * oldSize.y, oldSize.x, oldSize.y};
    const Rect after = rect();
    if (before == after) return;
    for (Transform* child : children())
        if (auto* rt = dynamic_cast<RectTransform*>(child)) rt->OnParentRectChanged(before, after);
}

glm::vec2 RectTransform::anchoredPosition() const {
    const glm::vec3 p = localPosition();
    return glm::vec2(p.x, p.y) - AnchorReference(parentRect(), anchorMin_, anchorMax_, pivot_);
}

// Moving leaves the rect unchanged, as it is measured from the pivot, so the children need no
// notice.
void RectTransform::SetAnchoredPosition(const glm::vec2& a) {
    const glm::vec2 ref = AnchorReference(parentRect(), anchorMin_, anchorMax_, pivot_);
    SetLocalPosition({ref.x + a.x, ref.y + a.y, localPosition().z});
}

glm::vec3 RectTransform::anchoredPosition3D() const {
    return {anchoredPosition(), localPosition().z};
}

void RectTransform::SetAnchoredPosition3D(const glm::vec3& a) {
    const glm::vec2 ref = AnchorReference(parentRect(), anchorMin_, anchorMax_, pivot_);
    SetLocalPosition({ref.x + a.x, ref.y + a.y, a.z});
}

// The anchored position is read before the anchors change, because the reference point moves with
// them. Writing it back afterwards moves the local position instead.
void RectTransform::SetAnchorMin(const glm::vec2& a) {
    const glm::vec2 anchored = anchoredPosition();
    ChangeRect([&] { anchorMin_ = a; });
    SetAnchoredPosition(anchored);
}

void RectTransform::SetAnchorMax(const glm::vec2& a) {
    const glm::vec2 anchored = anchoredPosition();
    ChangeRect([&] { anchorMax_ = a; });
    SetAnchoredPosition(anchored);
}

void RectTransform::SetPivot(const glm::vec2& p) {
    const glm::vec2 anchored = anchoredPosition();
    ChangeRect([&] { pivot_ = p; });
    SetAnchoredPosition(anchored);
}

// The anchor reference doesn't use the size delta, so no position has to be restored.
void RectTransform::SetSizeDelta(const glm::vec2& s) {
    ChangeRect([&] { sizeDelta_ = s; });
}

// Takes the lower left corner into the parent's space and subtracts the lower anchor point. For a
// rect inset by 10 in a 600 wide parent: 0 + (-290) - (-300) = 10.
glm::vec2 RectTransform::offsetMin() const {
    const Rect r = rect();
    const Rect pr = parentRect();
    const glm::vec3 p = localPosition();
    const glm::vec2 anchorLo = pr.min() + pr.size() * anchorMin_;
    return glm::vec2(p.x, p.y) + r.min() - anchorLo;
}

glm::vec2 RectTransform::offsetMax() const {
    const Rect r = rect();
    const Rect pr = parentRect();
    const glm::vec3 p = localPosition();
    const glm::vec2 anchorHi = pr.min() + pr.size() * anchorMax_;
    return glm::vec2(p.x, p.y) + r.max() - anchorHi;
}

// Moves the lower left corner and keeps the upper right one where it is. Raising the offset from
// 10 to 30 at pivot 0.5 takes 20 off the size and moves the pivot by 10, so the far edge stays
// put.
void RectTransform::SetOffsetMin(const glm::vec2& o) {
    const glm::vec2 delta = o - offsetMin();
    const glm::vec2 anchored = anchoredPosition();
    SetSizeDelta(sizeDelta_ - delta);
    SetAnchoredPosition(anchored + delta * (glm::vec2(1.0f) - pivot_));
}

// The mirror case: the size grows by delta and the pivot moves by its share of it, which holds the
// lower left corner still.
void RectTransform::SetOffsetMax(const glm::vec2& o) {
    const glm::vec2 delta = o - offsetMax();
    const glm::vec2 anchored = anchoredPosition();
    SetSizeDelta(sizeDelta_ + delta);
    SetAnchoredPosition(anchored + delta * pivot_);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    const Rect pr = parentRect();
    const float parentSize = i == 0 ? pr.width : pr.height;
    glm::vec2 s = sizeDelta_;
    // The anchors already supply part of the size. For 300 in a 400 wide parent with anchors 0 to
    // 0.5, the delta is 300 - 200 = 100.
    s[i] = size - parentSize * (anchorMax_[i] - anchorMin_[i]);
    SetSizeDelta(s);
}

// Both anchors on the chosen axis collapse onto the edge, so the size delta there becomes the size
// itself. The other axis keeps its anchors, size and anchored position.
void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    glm::vec2 aMin = anchorMin_, aMax = anchorMax_;
    aMin[axis] = anchor;
    aMax[axis] = anchor;
    const glm::vec2 anchored = anchoredPosition();
    // One change for all three values, so the children see a single step from the old rect to the
    // new.
    ChangeRect([&] {
        anchorMin_ = aMin;
        anchorMax_ = aMax;
        sizeDelta_[axis] = size;
    });
    glm::vec2 a = anchored;
    // Inset is measured inwards, hence negative from the top or right. Top, inset 10, size 40,
    // pivot 0.5 gives -10 - 20 = -30, which puts the upper edge 10 below the parent's.
    a[axis] = fromEnd ? -inset - size * (1.0f - pivot_[axis]) : inset + size * pivot_[axis];
    SetAnchoredPosition(a);
}

std::array<glm::vec3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {glm::vec3(r.xMin(), r.yMin(), 0), glm::vec3(r.xMin(), r.yMax(), 0),
            glm::vec3(r.xMax(), r.yMax(), 0), glm::vec3(r.xMax(), r.yMin(), 0)};
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
    std::array<glm::vec3, 4> c = GetLocalCorners();
    for (auto& p : c)
        p = TransformPoint(p);
    return c;
}

} // namespace engine
