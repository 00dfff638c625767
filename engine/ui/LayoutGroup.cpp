/*
 * Computes what a group needs for its children and then writes their rects. Size queries only
 * read: they walk the participating children and ask LayoutElement::Of about each, which may
 * recurse into nested groups. SetLayout works from the group's current rect, so whatever sizes the
 * group has to run before it. Positions are measured from the top left corner and turned into
 * anchors, size and anchored position in PlaceChild. Enabling, disabling and destruction all go
 * through LayoutRebuilder::Track, with registered_ remembering whether the group is listed.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/RectTransform.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {
namespace {

// Relies on the anchors being numbered row by row, three to a row. Index 5 gives column 2 and row
// 1, so 1.0 across and 0.5 down.
float AlignFraction(TextAnchor a, int axis) {
    const int i = static_cast<int>(a);
    return axis == 0 ? (i % 3) * 0.5f : (i / 3) * 0.5f;
}
float PadStart(const RectOffset& p, int axis) {
    return axis == 0 ? p.left : p.top;
}
float PadTotal(const RectOffset& p, int axis) {
    return axis == 0 ? p.horizontal() : p.vertical();
}

} // namespace

// Takes a group that is still listed off the list, so no pointer to it stays behind; if OnDisable
// already did so, the flag makes this a no-op.
LayoutGroup::~LayoutGroup() {
    LayoutRebuilder::Track(*this, registered_, false);
}
void LayoutGroup::OnEnable() {
    LayoutRebuilder::Track(*this, registered_, true);
}
void LayoutGroup::OnDisable() {
    LayoutRebuilder::Track(*this, registered_, false);
}

RectTransform* LayoutGroup::rectTransform() const {
    Transform* t = transform();
    return t != nullptr ? t->AsRect() : nullptr;
}

std::vector<RectTransform*> LayoutGroup::Children() const {
    std::vector<RectTransform*> out;
    for (Transform* t : transform()->children()) {
        RectTransform* rt = t->AsRect();
        if (rt != nullptr && LayoutElement::Participates(*rt)) out.push_back(rt);
    }
    return out;
}

// Pins both anchors to the left or top edge, which makes sizeDelta the actual size and drops any
// stretching on that axis. The vertical offset is negative because y grows upwards. With pos 10,
// size 40 and a pivot of 0.5, the anchored position is 30 across or -30 down.
void LayoutGroup::PlaceChild(RectTransform& child, int axis, float pos, float size) {
    glm::vec2 aMin = child.anchorMin(), aMax = child.anchorMax();
    const float anchor = axis == 0 ? 0.0f : 1.0f;
    aMin[axis] = anchor;
    aMax[axis] = anchor;
    child.SetAnchorMin(aMin);
    child.SetAnchorMax(aMax);
    glm::vec2 sd = child.sizeDelta();
    sd[axis] = size;
    child.SetSizeDelta(sd);
    glm::vec2 ap = child.anchoredPosition();
    ap[axis] = axis == 0 ? pos + size * child.pivot().x : -pos - size * (1.0f - child.pivot().y);
    child.SetAnchoredPosition(ap);
}

// Adds the children up along the main axis and takes the largest across it. A column of heights 20
// and 30 with spacing 4 and padding 5 above and below needs 64.
float HorizontalOrVerticalLayoutGroup::Total(int axis, int kind) const {
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    const std::vector<RectTransform*> kids = Children();
    float total = 0.0f;
    for (const RectTransform* c : kids) {
        const LayoutElement::Sizes s = LayoutElement::Of(*c, axis);
        const float current = c->rect().size()[axis];
        // A child whose size the group does not control counts with the size it has now, whatever
        // it asks for.
        float v = kind == 0   ? (control ? s.min : current)
                  : kind == 1 ? (control ? std::max(s.min, s.preferred) : current)
                              : (expand ? std::max(s.flexible, 1.0f) : s.flexible);
        if (axis == mainAxis_) {
            total += v;
        } else {
            total = std::max(total, v);
        }
    }
    // Flexible values are shares, not lengths, so spacing and padding stay out of them.
    if (kind == 2) return total;
    if (axis == mainAxis_ && kids.size() > 1) total += spacing * static_cast<float>(kids.size() - 1);
    return total + PadTotal(padding, axis);
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    RectTransform* self = rectTransform();
    if (self == nullptr) return;
    const std::vector<RectTransform*> kids = Children();
    // Widths are set before heights are asked for, so a height that depends on the width can
    // follow the new one.
    for (int axis = 0; axis < 2; ++axis) {
        const bool control = axis == 0 ? childControlWidth : childControlHeight;
        const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
        const float inner = self->rect().size()[axis] - PadTotal(padding, axis);
        const float align = AlignFraction(childAlignment, axis);
        if (axis == mainAxis_) {
            std::vector<float> sizes;
            float used = 0.0f, flexTotal = 0.0f;
            for (const RectTransform* c : kids) {
                const LayoutElement::Sizes s = LayoutElement::Of(*c, axis);
                const float size = control ? std::max(s.min, s.preferred) : c->rect().size()[axis];
                sizes.push_back(size);
                used += size;
                flexTotal += control ? (expand ? std::max(s.flexible, 1.0f) : s.flexible) : 0.0f;
            }
            if (kids.size() > 1) used += spacing * static_cast<float>(kids.size() - 1);
            float spare = inner - used;
            // Spare room is split by flexible share on top of the base sizes. With 300 inside, two
            // children of 50 and shares 0 and 1, the second gets all 200 and ends at 250. Nothing
            // is then left for alignment to move.
            if (spare > 0.0f && flexTotal > 0.0f) {
                for (size_t i = 0; i < kids.size(); ++i) {
                    const LayoutElement::Sizes s = LayoutElement::Of(*kids[i], axis);
                    const float flex = expand ? std::max(s.flexible, 1.0f) : s.flexible;
                    sizes[i] += spare * flex / flexTotal;
                }
                spare = 0.0f;
            }
            // When the children need more than there is, the negative spare counts as zero: they
            // start at the padding and run over the far end.
            float pos = PadStart(padding, axis) + std::max(0.0f, spare) * align;
            for (size_t i = 0; i < kids.size(); ++i) {
                PlaceChild(*kids[i], axis, pos, sizes[i]);
                pos += sizes[i] + spacing;
            }
        } else {
            for (RectTransform* c : kids) {
                const LayoutElement::Sizes s = LayoutElement::Of(*c, axis);
                float size = c->rect().size()[axis];
                // Across the main axis, a child that expands or is flexible fills the inner size
                // but keeps its minimum; others get their preferred size, capped at the inner
                // size.
                if (control)
                    size = expand || s.flexible > 0.0f ? std::max(inner, s.min)
                                                       : std::min(inner, std::max(s.min, s.preferred));
                PlaceChild(*c, axis, PadStart(padding, axis) + (inner - size) * align, size);
            }
        }
    }
}

glm::ivec2 GridLayoutGroup::Grid(size_t n) const {
    // An empty grid counts as one cell, so its preferred size is never less than a cell plus
    // padding.
    const auto count = static_cast<int32_t>(std::max<size_t>(n, 1));
    int32_t cols = 1, rows = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cols = constraintCount;
        // Division rounded up: 7 children in 3 columns need 3 rows.
        rows = (count + cols - 1) / cols;
    } else if (constraint == Constraint::FixedRowCount) {
        rows = constraintCount;
        cols = (count + rows - 1) / rows;
    } else {
        const RectTransform* self = rectTransform();
        const float width = self != nullptr ? self->rect().width - padding.horizontal() : 0.0f;
        // The last column needs no spacing after it, hence the extra spacing.x: a width of 220
        // with cells of 100 and spacing 20 gives 240 / 120, two columns. The small addend keeps
        // rounding from losing a column that just fits.
        cols = std::max(
            1, static_cast<int32_t>(std::floor((width + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
        rows = (count + cols - 1) / cols;
    }
    return {cols, rows};
}

float GridLayoutGroup::Preferred(int axis) const {
    const glm::ivec2 g = Grid(Children().size());
    const int32_t n = axis == 0 ? g.x : g.y;
    return PadTotal(padding, axis) + n * cellSize[axis] + std::max(0, n - 1) * spacing[axis];
}

void GridLayoutGroup::SetLayout() {
    RectTransform* self = rectTransform();
    if (self == nullptr) return;
    const std::vector<RectTransform*> kids = Children();
    const glm::ivec2 g = Grid(kids.size());
    // The count along the fill direction is kept and the other recomputed from the children, so
    // alignment uses the block really filled. Three fixed rows with 4 children filled horizontally
    // give 2 columns and only 2 rows.
    const int32_t cols = startAxis == Axis::Horizontal
                             ? g.x
                             : std::max(1, (static_cast<int32_t>(kids.size()) + g.y - 1) / g.y);
    const int32_t rows = startAxis == Axis::Horizontal
                             ? std::max(1, (static_cast<int32_t>(kids.size()) + cols - 1) / cols)
                             : g.y;
    const glm::vec2 block(cols * cellSize.x + (cols - 1) * spacing.x,
                          rows * cellSize.y + (rows - 1) * spacing.y);
    const glm::vec2 inner = self->rect().size() - glm::vec2(padding.horizontal(), padding.vertical());
    const glm::vec2 start(padding.left + (inner.x - block.x) * AlignFraction(childAlignment, 0),
                          padding.top + (inner.y - block.y) * AlignFraction(childAlignment, 1));
    for (size_t i = 0; i < kids.size(); ++i) {
        const auto idx = static_cast<int32_t>(i);
        int32_t x = startAxis == Axis::Horizontal ? idx % cols : idx / rows;
        int32_t y = startAxis == Axis::Horizontal ? idx / cols : idx % rows;
        // Other start corners mirror the cell index within the block: in 3 columns, x 0 becomes 2.
        // An unfinished last row then leaves its gap on the opposite side.
        if (startCorner == Corner::UpperRight || startCorner == Corner::LowerRight) x = cols - 1 - x;
        if (startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight) y = rows - 1 - y;
        PlaceChild(*kids[i], 0, start.x + x * (cellSize.x + spacing.x), cellSize.x);
        PlaceChild(*kids[i], 1, start.y + y * (cellSize.y + spacing.y), cellSize.y);
    }
}

} // namespace engine
