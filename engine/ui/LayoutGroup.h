// Layout groups: place the active children of a rect in a row (horizontal), a column (vertical)
// or a grid, with padding, spacing and alignment, optionally sizing them (control child size) and
// spreading spare room (force expand).
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/shaping/TextSettings.h"

namespace engine {

class RectTransform;

struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

class LayoutGroup : public Behaviour {
public:
    ~LayoutGroup() override;
    // While enabled, the UI system's layout pass finds it.
    void OnEnable() final;
    void OnDisable() final;

    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    void SetPadding(const glm::vec4& lrtb) { padding = {lrtb.x, lrtb.y, lrtb.z, lrtb.w}; }
    void SetChildAlignment(TextAnchor a) { childAlignment = a; }
    RectTransform* rectTransform() const;
    // The size the group needs for its children along an axis: min, preferred, flexible.
    virtual float Min(int axis) const = 0;
    virtual float Preferred(int axis) const = 0;
    virtual float Flexible(int axis) const {
        (void)axis;
        return 0.0f;
    }
    // Sizes and places the children.
    virtual void SetLayout() = 0;

protected:
    std::vector<RectTransform*> Children() const;
    // Places a child's rect at (pos along each axis from the top left inside the group).
    static void PlaceChild(RectTransform& child, int axis, float pos, float size);

private:
    bool registered_ = false;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childScaleWidth = false;
    bool childScaleHeight = false;

    void SetSpacing(float s) { spacing = s; }
    void SetChildControlWidth(bool v) { childControlWidth = v; }
    void SetChildControlHeight(bool v) { childControlHeight = v; }
    void SetChildForceExpandWidth(bool v) { childForceExpandWidth = v; }
    void SetChildForceExpandHeight(bool v) { childForceExpandHeight = v; }

    float Min(int axis) const override { return Total(axis, 0); }
    float Preferred(int axis) const override { return Total(axis, 1); }
    float Flexible(int axis) const override { return Total(axis, 2); }
    void SetLayout() override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(int mainAxis) : mainAxis_(mainAxis) {}

private:
    // kind 0 min, 1 preferred, 2 flexible.
    float Total(int axis, int kind) const;
    int mainAxis_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(0) {}
    const char* TypeName() const override { return "HorizontalLayoutGroup"; }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(1) {}
    const char* TypeName() const override { return "VerticalLayoutGroup"; }
};

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    glm::vec2 cellSize{100.0f, 100.0f};
    glm::vec2 spacing{0.0f};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int32_t constraintCount = 2;

    void SetCellSize(const glm::vec2& s) { cellSize = s; }
    void SetSpacing(const glm::vec2& s) { spacing = s; }
    void SetStartCorner(Corner c) { startCorner = c; }
    void SetStartAxis(Axis a) { startAxis = a; }
    void SetConstraint(Constraint c) { constraint = c; }
    void SetConstraintCount(int32_t n) { constraintCount = n < 1 ? 1 : n; }

    float Min(int axis) const override { return Preferred(axis); }
    float Preferred(int axis) const override;
    void SetLayout() override;
    const char* TypeName() const override { return "GridLayoutGroup"; }

private:
    // Columns and rows for n children in the current rect.
    glm::ivec2 Grid(size_t n) const;
};

} // namespace engine
