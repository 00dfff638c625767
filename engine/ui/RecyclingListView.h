// Long lists and grids inside a ScrollRect that keep only the visible items alive: the caller's
// factory fills an item for an index (taking one from NewListViewItem, which reuses items that
// scrolled out), items are placed by index, and the content is sized for every item.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;
class RectTransform;
class ScrollRect;
class Transform;

class RecyclingListView : public Behaviour {
public:
    // Makes one fresh item of a template under the content.
    using TemplateMaker = std::function<GameObject*(Transform* parent)>;
    using ItemFactory = std::function<GameObject*(RecyclingListView& view, int32_t index)>;

    // Vertical lists run top down; horizontal ones left to right.
    bool verticalList = true;
    glm::vec2 itemSize{100.0f, 100.0f};
    float spacing = 0.0f;
    float padding = 0.0f;

    void SetVerticalList(bool v) { verticalList = v; }
    void SetItemSize(const glm::vec2& s) { itemSize = s; }
    void SetSpacing(float s) { spacing = s; }
    void AddTemplate(const std::string& name, TemplateMaker maker) { templates_[name] = std::move(maker); }

    void InitListView(int32_t itemCount, ItemFactory factory);
    void SetListItemCount(int32_t count, bool resetPosition = true);
    int32_t itemCount() const { return count_; }
    // A pooled item of the template, or a new one; null for an unknown template.
    GameObject* NewListViewItem(const std::string& templateName);
    // Asks the factory again for every shown item.
    void RefreshAllShownItem();
    // The shown item of an index, or null.
    GameObject* GetShownItemByIndex(int32_t index) const;
    std::vector<int32_t> shownIndices() const;
    // Scrolls so the item's start sits `offset` units from the view's start.
    void MovePanelToItemIndex(int32_t index, float offset = 0.0f);
    // Items created so far (shown and pooled), for tests of the recycling.
    int32_t createdItemCount() const { return created_; }

    void Awake() override;
    void LateUpdate() override;
    const char* TypeName() const override { return "RecyclingListView"; }

protected:
    // Where an item's top left corner goes in the content (x right, y down), and the content size.
    virtual glm::vec2 ItemPosition(int32_t index) const;
    virtual glm::vec2 ContentSize() const;
    // The index range [first, last] that meets the visible window of the content.
    virtual std::pair<int32_t, int32_t> VisibleRange(const glm::vec2& windowMin,
                                                     const glm::vec2& windowMax) const;
    void UpdateItems(bool refill);
    ScrollRect* scrollRect() const;

    int32_t count_ = 0;

private:
    void Recycle(int32_t index);
    void Place(GameObject* item, int32_t index);

    ItemFactory factory_;
    std::map<std::string, TemplateMaker> templates_;
    std::map<std::string, std::vector<Ref<GameObject>>> pool_;
    std::map<int32_t, Ref<GameObject>> shown_;
    std::map<const GameObject*, std::string> templateOf_;
    int32_t created_ = 0;
    bool initialised_ = false;
};

// The grid form: cells in rows of `columnCount` (or as many as fit), with the factory told the
// row and column too.
class RecyclingGridView : public RecyclingListView {
public:
    using CellFactory =
        std::function<GameObject*(RecyclingGridView& view, int32_t index, int32_t row, int32_t column)>;
    int32_t columnCount = 0; // 0: as many as fit the viewport's width
    glm::vec2 cellSpacing{0.0f};
    void SetColumnCount(int32_t n) { columnCount = n; }
    void SetCellSpacing(const glm::vec2& s) { cellSpacing = s; }

    void InitGridView(int32_t itemCount, CellFactory factory);
    int32_t columns() const;
    // Scrolls so the cell's row sits at the top, moved by the offsets.
    void MovePanelToItemByRowColumn(int32_t row, int32_t column, float offsetX = 0.0f, float offsetY = 0.0f);
    const char* TypeName() const override { return "RecyclingGridView"; }

protected:
    glm::vec2 ItemPosition(int32_t index) const override;
    glm::vec2 ContentSize() const override;
    std::pair<int32_t, int32_t> VisibleRange(const glm::vec2& windowMin,
                                             const glm::vec2& windowMax) const override;
};

} // namespace engine
