// The UI rectangle: anchors (fractions of the parent's rect), pivot, size delta and anchored
// position. The rect follows the parent's rect as it changes; the local position stays the
// transform's own, so moving and parenting work as for any transform.
#pragma once

#include <array>

#include <glm/glm.hpp>

#include "engine/core/Transform.h"

namespace engine {

// x, y of the lower left corner, width and height, in the rect transform's own space.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    glm::vec2 min() const { return {x, y}; }
    glm::vec2 max() const { return {x + width, y + height}; }
    glm::vec2 size() const { return {width, height}; }
    glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    bool Contains(const glm::vec2& p) const {
        return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height;
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    const glm::vec2& anchorMin() const { return anchorMin_; }
    const glm::vec2& anchorMax() const { return anchorMax_; }
    const glm::vec2& pivot() const { return pivot_; }
    const glm::vec2& sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(const glm::vec2& a);
    void SetAnchorMax(const glm::vec2& a);
    // The pivot moves within the rect; the anchored position (and so the local position) stays, so
    // the rect moves around it.
    void SetPivot(const glm::vec2& p);
    void SetSizeDelta(const glm::vec2& s);

    // The pivot's position relative to the anchor reference point.
    glm::vec2 anchoredPosition() const;
    void SetAnchoredPosition(const glm::vec2& p);
    glm::vec3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(const glm::vec3& p);
    // Corner offsets from the anchors.
    glm::vec2 offsetMin() const;
    glm::vec2 offsetMax() const;
    void SetOffsetMin(const glm::vec2& o);
    void SetOffsetMax(const glm::vec2& o);

    // The rectangle in this transform's own space (pivot at the origin).
    Rect rect() const;
    // Sets the size along one axis keeping the anchors: the size delta takes the difference.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Corners in world space: bottom left, top left, top right, bottom right.
    std::array<glm::vec3, 4> GetWorldCorners() const;
    std::array<glm::vec3, 4> GetLocalCorners() const;

    // The parent's rect, or an empty rect at the origin for a parent that is not a rect transform.
    Rect parentRect() const;
    // Called when the parent's rect changed: keeps the anchored position by moving the local one.
    void OnParentRectChanged(const Rect& oldParent, const Rect& newParent);

    const char* TypeName() const override { return "RectTransform"; }
    bool IsRect() const override { return true; }

protected:
    // A new parent can change this rect's size; the children keep their places relative to it.
    void OnParentChanged(Transform* oldParent) override;

private:
    // The point of the parent rect the anchored position counts from, in the parent's space.
    static glm::vec2 AnchorReference(const Rect& parent, const glm::vec2& anchorMin,
                                     const glm::vec2& anchorMax, const glm::vec2& pivot);
    // Runs a change and tells the children when this rect changed.
    template <class F> void ChangeRect(F&& change);

    glm::vec2 anchorMin_{0.5f, 0.5f};
    glm::vec2 anchorMax_{0.5f, 0.5f};
    glm::vec2 pivot_{0.5f, 0.5f};
    glm::vec2 sizeDelta_{100.0f, 100.0f};
};

} // namespace engine
