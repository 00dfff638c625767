/*
 * Turns a sprite and a rect into vertices for the four image types. The mesh setters store a value
 * and mark the mesh dirty, so the geometry is worked out later, when Graphic::GetMesh calls
 * OnPopulateMesh. That method first shrinks the rect if the aspect is kept, then hands it to
 * Simple, Sliced or Filled, which append to the mesh they are given.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"

namespace engine {
namespace {
constexpr float kPi = 3.14159265358979f;

// Maps a point in r to the matching texture coordinate, so a partial shape shows a cut-out of the
// sprite and not a squeezed one. A quarter of the way across a uv range from 0.2 to 0.6 gives 0.3.
// The tiny minimum keeps an empty rect from dividing by zero.
glm::vec2 UvAt(const glm::vec4& uv, const Rect& r, const glm::vec2& p) {
    const glm::vec2 t((p.x - r.x) / std::max(r.width, 1e-6f), (p.y - r.y) / std::max(r.height, 1e-6f));
    return {uv.x + (uv.z - uv.x) * t.x, uv.y + (uv.w - uv.y) * t.y};
}

// Where a ray from `c` at `angle` leaves the rect.
glm::vec2 OnRectEdge(const Rect& r, const glm::vec2& c, float angle) {
    const glm::vec2 d(std::cos(angle), std::sin(angle));
    // The nearest side hit wins. Components under 1e-6 are skipped because a centre may lie on a
    // side: at angle kPi the sine is not exactly zero, and dividing the zero distance to that side
    // by it would give t = 0 and collapse the point onto the centre.
    float t = 1e9f;
    if (d.x > 1e-6f) t = std::min(t, (r.xMax() - c.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, (r.xMin() - c.x) / d.x);
    if (d.y > 1e-6f) t = std::min(t, (r.yMax() - c.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, (r.yMin() - c.y) / d.y);
    return c + d * std::max(0.0f, t);
}
} // namespace

void Image::SetSprite(std::shared_ptr<Sprite> s) {
    sprite_ = std::move(s);
    SetVerticesDirty();
}
void Image::SetType(Type t) {
    type_ = t;
    SetVerticesDirty();
}
void Image::SetFillMethod(FillMethod m) {
    fillMethod_ = m;
    SetVerticesDirty();
}
void Image::SetFillAmount(float a) {
    fillAmount_ = std::clamp(a, 0.0f, 1.0f);
    SetVerticesDirty();
}
// Stored unchecked; the radial fills clamp it to 0..3 and the straight ones treat anything but 1
// as left or bottom.
void Image::SetFillOrigin(int32_t o) {
    fillOrigin_ = o;
    SetVerticesDirty();
}
void Image::SetFillClockwise(bool cw) {
    fillClockwise_ = cw;
    SetVerticesDirty();
}
void Image::SetFillCenter(bool on) {
    fillCenter_ = on;
    SetVerticesDirty();
}
void Image::SetPreserveAspect(bool on) {
    preserveAspect_ = on;
    SetVerticesDirty();
}
void Image::SetPixelsPerUnitMultiplier(float m) {
    // The floor of 0.01 keeps this factor of the divisor in Sliced away from zero.
    pixelsPerUnitMultiplier_ = std::max(0.01f, m);
    SetVerticesDirty();
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (rt == nullptr || !sprite_) return;
    // With both anchors at one point the size delta is the rect's whole size, not an addition to a
    // stretched one.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta({sprite_->rect().z, sprite_->rect().w});
}

std::shared_ptr<const Texture> Image::mainTexture() const {
    return sprite_ ? sprite_->texture() : nullptr;
}

bool Image::Raycast(const glm::vec2& screenPoint, const Camera* eventCamera) const {
    // A filled image at zero draws nothing and takes no hits.
    if (type_ == Type::Filled && fillAmount_ <= 0.0f) return false;
    return Graphic::Raycast(screenPoint, eventCamera);
}

void Image::OnPopulateMesh(UIMesh& mesh) {
    const RectTransform* rt = rectTransform();
    if (rt == nullptr) return;
    Rect r = rt->rect();
    if (preserveAspect_ && sprite_ && sprite_->rect().w > 0 &&
        (type_ == Type::Simple || type_ == Type::Filled)) {
        const float aspect = sprite_->rect().z / sprite_->rect().w;
        // A 200 x 100 rect with a square sprite has ratio 2 > 1, so the width becomes 100 and,
        // with pivot 0.5, x moves by 50. Only this copy shrinks; Raycast still tests the full
        // rect.
        if (r.width / std::max(r.height, 1e-6f) > aspect) {
            const float w = r.height * aspect;
            r.x += (r.width - w) * rt->pivot().x;
            r.width = w;
        } else {
            const float h = r.width / aspect;
            r.y += (r.height - h) * rt->pivot().y;
            r.height = h;
        }
    }
    switch (type_) {
    case Type::Sliced:
        if (sprite_ && sprite_->border() != glm::vec4(0.0f)) {
            Sliced(mesh, r);
            return;
        }
        Simple(mesh, r);
        return;
    case Type::Filled:
        Filled(mesh, r);
        return;
    case Type::Simple:
    case Type::Tiled:
        Simple(mesh, r);
        return;
    }
}

void Image::Simple(UIMesh& mesh, const Rect& r) const {
    const glm::vec4 uv = sprite_ ? sprite_->uvRect() : glm::vec4(0, 0, 1, 1);
    mesh.AddRect(r.min(), r.max(), {uv.x, uv.y}, {uv.z, uv.w});
}

// Needs a sprite, which OnPopulateMesh checks before calling.
void Image::Sliced(UIMesh& mesh, const Rect& r) const {
    const glm::vec4 uv = sprite_->uvRect();
    const glm::vec4 srect = sprite_->rect();
    const glm::vec4 border = sprite_->border(); // left, bottom, right, top in pixels
    // Border pixels to canvas units: the sprite's pixels per unit against the canvas's reference.
    const Canvas* c = canvas();
    const float reference = c != nullptr ? c->referencePixelsPerUnit() : 100.0f;
    // With a reference of 100, 50 pixels per unit and multiplier 1, scale is 2 and a 10 pixel
    // border becomes 20 units wide.
    float scale = reference / (sprite_->pixelsPerUnit() * pixelsPerUnitMultiplier_);
    glm::vec4 b = border * scale;
    // Borders larger than the rect shrink together so the corners meet.
    const float sx = b.x + b.z > r.width && b.x + b.z > 0 ? r.width / (b.x + b.z) : 1.0f;
    const float sy = b.y + b.w > r.height && b.y + b.w > 0 ? r.height / (b.y + b.w) : 1.0f;
    // Borders of 30 and 30 in a width of 40 give sx = 2/3, leaving 20 each and an empty middle.
    b.x *= sx;
    b.z *= sx;
    b.y *= sy;
    b.w *= sy;
    const float xs[4] = {r.xMin(), r.xMin() + b.x, r.xMax() - b.z, r.xMax()};
    const float ys[4] = {r.yMin(), r.yMin() + b.y, r.yMax() - b.w, r.yMax()};
    const float du = uv.z - uv.x, dv = uv.w - uv.y;
    // Uses the unscaled border, so corners that were shrunk to fit still show their whole corner
    // of the sprite.
    const float us[4] = {uv.x, uv.x + du * border.x / srect.z, uv.z - du * border.z / srect.z, uv.z};
    const float vs[4] = {uv.y, uv.y + dv * border.y / srect.w, uv.w - dv * border.w / srect.w, uv.w};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            if (x == 1 && y == 1 && !fillCenter_) continue;
            mesh.AddRect({xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, {us[x], vs[y]}, {us[x + 1], vs[y + 1]});
        }
    }
}

void Image::Filled(UIMesh& mesh, const Rect& r) const {
    if (fillAmount_ <= 0.0f) return;
    const glm::vec4 uv = sprite_ ? sprite_->uvRect() : glm::vec4(0, 0, 1, 1);
    if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
        Rect f = r;
        if (fillMethod_ == FillMethod::Horizontal) {
            f.width = r.width * fillAmount_;
            if (fillOrigin_ == 1) f.x = r.xMax() - f.width;
        } else {
            f.height = r.height * fillAmount_;
            if (fillOrigin_ == 1) f.y = r.yMax() - f.height;
        }
        mesh.AddRect(f.min(), f.max(), UvAt(uv, r, f.min()), UvAt(uv, r, f.max()));
        return;
    }
    // Radial fills: a fan from the centre (or a corner / an edge's middle) sweeping the amount.
    glm::vec2 centre = r.center();
    float start = 0.0f, span = 2 * kPi;
    if (fillMethod_ == FillMethod::Radial360) {
        const float starts[4] = {-kPi / 2, 0.0f, kPi / 2, kPi}; // bottom, right, top, left
        start = starts[std::clamp(fillOrigin_, 0, 3)];
    } else if (fillMethod_ == FillMethod::Radial180) {
        span = kPi;
        const glm::vec2 mids[4] = {{r.center().x, r.yMin()},
                                   {r.xMin(), r.center().y},
                                   {r.center().x, r.yMax()},
                                   {r.xMax(), r.center().y}};
        const int32_t o = std::clamp(fillOrigin_, 0, 3);
        centre = mids[o];
        const float starts[4] = {kPi, kPi / 2, 0.0f, -kPi / 2};
        start = starts[o];
    } else {
        span = kPi / 2;
        const glm::vec2 corners[4] = {r.min(), {r.xMin(), r.yMax()}, r.max(), {r.xMax(), r.yMin()}};
        const int32_t o = std::clamp(fillOrigin_, 0, 3);
        centre = corners[o];
        const float starts[4] = {kPi / 2, 0.0f, -kPi / 2, kPi};
        start = starts[o];
    }
    // `start` is where a clockwise fill begins; a counter-clockwise one begins at the span's other end.
    const float sweep = span * fillAmount_;
    const float dir = fillClockwise_ ? -1.0f : 1.0f;
    // At the bottom-left corner the clockwise sweep runs from 90 down to 0 degrees, and the other
    // way starts at 0. A full turn ends where it began, so Radial360 needs no shift.
    if (!fillClockwise_ && fillMethod_ != FillMethod::Radial360) start -= span;
    // A full turn gets 64 segments and a half one 32; small sweeps keep at least two.
    const int32_t steps = std::max(2, static_cast<int32_t>(std::ceil(64 * sweep / (2 * kPi))));
    const uint32_t c = mesh.AddVertex({centre, 0}, UvAt(uv, r, centre));
    uint32_t prev = 0;
    for (int32_t i = 0; i <= steps; ++i) {
        const float a = start + dir * sweep * static_cast<float>(i) / static_cast<float>(steps);
        const glm::vec2 p = OnRectEdge(r, centre, a);
        const uint32_t v = mesh.AddVertex({p, 0}, UvAt(uv, r, p));
        if (i > 0) mesh.AddTriangle(c, prev, v);
        prev = v;
    }
}

} // namespace engine
