/*
 * Keeps items only for the indices that meet the viewport and recycles the rest through pools, one
 * per template name. UpdateItems drives it: it measures the viewport in content space, asks
 * VisibleRange for indices, recycles what fell outside, then calls the factory for the gaps and
 * places the results. It runs each LateUpdate and after count changes or jumps, but does nothing
 * until InitListView has run. The grid reuses all of this and overrides only the geometry: item
 * position, content size and visible range.
 */
#include "engine/ui/RecyclingListView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

ScrollRect* RecyclingListView::scrollRect() const {
    return GetComponent<ScrollRect>();
}

void RecyclingListView::Awake() {}

void RecyclingListView::InitListView(int32_t itemCount, ItemFactory factory) {
    factory_ = std::move(factory);
    // Has to be set before the count, because UpdateItems returns early while it is false and the
    // first fill would be skipped.
    initialised_ = true;
    SetListItemCount(itemCount, true);
}

void RecyclingListView::SetListItemCount(int32_t count, bool resetPosition) {
    // A negative count becomes 0. The count is stored even when there is no content yet to resize.
    count_ = std::max(0, count);
    ScrollRect* sr = scrollRect();
    RectTransform* content = sr != nullptr ? sr->content() : nullptr;
    if (content == nullptr) return;
    // The content grows from the top left corner of the viewport.
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({0, 1});
    content->SetPivot({0, 1});
    content->SetSizeDelta(ContentSize());
    if (resetPosition) content->SetAnchoredPosition({0, 0});
    for (auto it = shown_.begin(); it != shown_.end();) {
        const int32_t index = it->first;
        // Steps on before Recycle erases the entry; erasing from a std::map invalidates only the
        // iterator to the erased element.
        ++it;
        if (index >= count_) Recycle(index);
    }
    UpdateItems(true);
}

GameObject* RecyclingListView::NewListViewItem(const std::string& templateName) {
    auto& pool = pool_[templateName];
    // A pooled object may have been destroyed meanwhile, leaving a null Ref; such entries are
    // dropped until a live one turns up.
    while (!pool.empty()) {
        GameObject* go = pool.back().Get();
        pool.pop_back();
        if (go != nullptr) {
            go->SetActive(true);
            return go;
        }
    }
    auto maker = templates_.find(templateName);
    ScrollRect* sr = scrollRect();
    if (maker == templates_.end() || sr == nullptr || sr->content() == nullptr) return nullptr;
    GameObject* go = maker->second(sr->content());
    if (go == nullptr) return nullptr;
    // Remembers the template so that Recycle can return the object to the pool it is later taken
    // from.
    templateOf_[go] = templateName;
    ++created_;
    return go;
}

void RecyclingListView::Recycle(int32_t index) {
    auto it = shown_.find(index);
    if (it == shown_.end()) return;
    if (GameObject* go = it->second.Get()) {
        go->SetActive(false);
        pool_[templateOf_[go]].push_back(go);
    }
    shown_.erase(it);
}

void RecyclingListView::Place(GameObject* item, int32_t index) {
    auto* rt = dynamic_cast<RectTransform*>(item->transform());
    if (rt == nullptr) return;
    rt->SetAnchorMin({0, 1});
    rt->SetAnchorMax({0, 1});
    rt->SetSizeDelta(itemSize);
    const glm::vec2 p = ItemPosition(index);
    // Converts a top left corner with y down into an anchored position with y up, measured at the
    // pivot. For a 100 by 100 item with pivot (0.5, 0.5) at (0, 110), this gives (50, -160).
    rt->SetAnchoredPosition({p.x + itemSize.x * rt->pivot().x, -p.y - itemSize.y * (1.0f - rt->pivot().y)});
}

glm::vec2 RecyclingListView::ItemPosition(int32_t index) const {
    // With padding 10, item height 100 and spacing 5, index 2 starts at 10 + 2 * 105 = 220.
    const float along =
        padding + static_cast<float>(index) * ((verticalList ? itemSize.y : itemSize.x) + spacing);
    return verticalList ? glm::vec2(0.0f, along) : glm::vec2(along, 0.0f);
}

glm::vec2 RecyclingListView::ContentSize() const {
    const float step = (verticalList ? itemSize.y : itemSize.x) + spacing;
    // There is one gap fewer than items, hence the subtracted spacing: three items of 100 with
    // spacing 5 and padding 10 take 20 + 315 - 5 = 330. An empty list has length 0, without
    // padding.
    const float length = count_ > 0 ? padding * 2 + count_ * step - spacing : 0.0f;
    return verticalList ? glm::vec2(itemSize.x, length) : glm::vec2(length, itemSize.y);
}

std::pair<int32_t, int32_t> RecyclingListView::VisibleRange(const glm::vec2& windowMin,
                                                            const glm::vec2& windowMax) const {
    const int axis = verticalList ? 1 : 0;
    const float step = itemSize[axis] + spacing;
    // Both ends are inclusive, so {0, -1} is the empty range; the check also keeps the divisions
    // below away from a zero step.
    if (step <= 0.0f || count_ == 0) return {0, -1};
    // With padding 10 and step 105, a window from 120 to 400 gives floor(1.05) = 1 and floor(3.71)
    // = 3, so items 1 to 3 are shown.
    const auto first = static_cast<int32_t>(std::floor((windowMin[axis] - padding) / step));
    const auto last = static_cast<int32_t>(std::floor((windowMax[axis] - padding) / step));
    return {std::max(0, first), std::min(count_ - 1, last)};
}

void RecyclingListView::UpdateItems(bool refill) {
    ScrollRect* sr = scrollRect();
    if (!initialised_ || sr == nullptr || sr->content() == nullptr || sr->viewport() == nullptr) return;
    RectTransform* content = sr->content();
    // The viewport's rect in content space, x right and y down from the content's top left corner.
    const Rect cr = content->rect();
    glm::vec2 lo(1e30f), hi(-1e30f);
    const glm::mat4 toContent = content->worldToLocalMatrix();
    for (const glm::vec3& corner : sr->viewport()->GetWorldCorners()) {
        const glm::vec2 p(toContent * glm::vec4(corner, 1.0f));
        const glm::vec2 q(p.x - cr.xMin(), cr.yMax() - p.y);
        lo = glm::min(lo, q);
        hi = glm::max(hi, q);
    }
    const auto [first, last] = VisibleRange(lo, hi);
    // Indices are collected first because Recycle erases from shown_, which must not happen while
    // the range loop walks it. A refill recycles everything before the factory runs, so the same
    // objects can be reused at once.
    std::vector<int32_t> gone;
    for (const auto& [index, item] : shown_)
        if (index < first || index > last || refill || !item) gone.push_back(index);
    for (int32_t index : gone)
        Recycle(index);
    for (int32_t i = first; i <= last; ++i) {
        if (shown_.count(i) != 0 || !factory_) continue;
        GameObject* item = factory_(*this, i);
        // A null item leaves the index out of shown_, so the factory is asked for it again on the
        // next update.
        if (item == nullptr) continue;
        shown_[i] = item;
        Place(item, i);
    }
}

void RecyclingListView::RefreshAllShownItem() {
    UpdateItems(true);
}

GameObject* RecyclingListView::GetShownItemByIndex(int32_t index) const {
    auto it = shown_.find(index);
    return it == shown_.end() ? nullptr : it->second.Get();
}

std::vector<int32_t> RecyclingListView::shownIndices() const {
    std::vector<int32_t> out;
    for (const auto& [index, item] : shown_)
        out.push_back(index);
    return out;
}

void RecyclingListView::MovePanelToItemIndex(int32_t index, float offset) {
    ScrollRect* sr = scrollRect();
    if (sr == nullptr || sr->content() == nullptr) return;
    // An index out of range goes to the nearest item, and an empty list to the place of item 0.
    const glm::vec2 p = ItemPosition(std::clamp(index, 0, std::max(0, count_ - 1)));
    sr->StopMovement();
    glm::vec2 pos = sr->content()->anchoredPosition();
    if (verticalList) {
        // Raising the content scrolls down, while scrolling right needs a negative x. An item at
        // 220 with offset 20 gives y = 200, leaving it 20 below the view's top.
        pos.y = p.y - offset;
    } else {
        pos.x = -(p.x - offset);
    }
    sr->content()->SetAnchoredPosition(pos);
    UpdateItems(false);
}

void RecyclingListView::LateUpdate() {
    UpdateItems(false);
}

void RecyclingGridView::InitGridView(int32_t itemCount, CellFactory factory) {
    // Wraps the cell factory as an item factory; with 3 columns, index 7 becomes row 2, column 1.
    InitListView(itemCount, [this, factory = std::move(factory)](RecyclingListView&, int32_t index) {
        const int32_t cols = columns();
        return factory(*this, index, index / cols, index % cols);
    });
}

int32_t RecyclingGridView::columns() const {
    if (columnCount > 0) return columnCount;
    ScrollRect* sr = scrollRect();
    const float width =
        sr != nullptr && sr->viewport() != nullptr ? sr->viewport()->rect().width : itemSize.x;
    // One spacing is added because the last column has no gap after it: width 320, padding 10,
    // cells of 100 and spacing 10 give floor(310 / 110) = 2. The minimum of 1 matters, since
    // callers divide by the result.
    return std::max(1, static_cast<int32_t>(
                           std::floor((width - 2 * padding + cellSpacing.x) / (itemSize.x + cellSpacing.x))));
}

glm::vec2 RecyclingGridView::ItemPosition(int32_t index) const {
    const int32_t cols = columns();
    return {padding + static_cast<float>(index % cols) * (itemSize.x + cellSpacing.x),
            padding + static_cast<float>(index / cols) * (itemSize.y + cellSpacing.y)};
}

glm::vec2 RecyclingGridView::ContentSize() const {
    const int32_t cols = columns();
    // Rounds up so a partly filled last row counts: 7 items in 3 columns make 3 rows.
    const int32_t rows = (count_ + cols - 1) / cols;
    return {padding * 2 + cols * itemSize.x + std::max(0, cols - 1) * cellSpacing.x,
            padding * 2 + rows * itemSize.y + std::max(0, rows - 1) * cellSpacing.y};
}

std::pair<int32_t, int32_t> RecyclingGridView::VisibleRange(const glm::vec2& windowMin,
                                                            const glm::vec2& windowMax) const {
    const int32_t cols = columns();
    const float step = itemSize.y + cellSpacing.y;
    if (step <= 0.0f || count_ == 0) return {0, -1};
    const auto firstRow = std::max(0, static_cast<int32_t>(std::floor((windowMin.y - padding) / step)));
    const auto lastRow = static_cast<int32_t>(std::floor((windowMax.y - padding) / step));
    // Covers whole rows: rows 1 to 2 of 3 columns give indices 3 to 8, cut to the last item.
    return {firstRow * cols, std::min(count_ - 1, (lastRow + 1) * cols - 1)};
}

void RecyclingGridView::MovePanelToItemByRowColumn(int32_t row, int32_t column, float offsetX,
                                                   float offsetY) {
    ScrollRect* sr = scrollRect();
    if (sr == nullptr || sr->content() == nullptr) return;
    const glm::vec2 p = ItemPosition(std::max(0, row) * columns() + std::clamp(column, 0, columns() - 1));
    sr->StopMovement();
    glm::vec2 pos = sr->content()->anchoredPosition();
    // Taking the padding off puts the row flush with the view's top, so row 0 with no offset
    // returns to y = 0.
    pos.y = p.y - padding + offsetY;
    if (sr->horizontal) pos.x = -(p.x - padding) + offsetX;
    sr->content()->SetAnchoredPosition(pos);
    UpdateItems(false);
}

} // namespace engine
