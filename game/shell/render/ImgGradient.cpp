/*
 * Recolours a graphic's vertices by their height in its rectangle and can move the two colours
 * over time. SetColor sets the shown colours and the cached targets together; SetColorAni sets
 * only the targets and lets the ChangeColor routine carry the shown colours there. Either way the
 * graphic is marked dirty, and ModifyMesh blends from the colours shown at that moment. At most
 * one fade runs, tracked by fade_, where 0 means none.
 */
#include "game/shell/render/ImgGradient.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/assets/TypeRegistration.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Time.h"
#include "engine/render/ColorJson.h"
#include "engine/ui/Graphic.h"

namespace game {

namespace {

// What a colour becomes when stored in 8-bit channels.
float ToByteAndBack(float v) {
    // 0.5 becomes 127.5, rounds to 128 and returns as about 0.502.
    return std::round(std::clamp(v, 0.0f, 1.0f) * 255.0f) / 255.0f;
}

} // namespace

void ImgGradient::StopFade() {
    if (fade_ != 0) StopCoroutine(fade_);
    fade_ = 0;
}

void ImgGradient::SetColor(const engine::Color& InBottomColor, const engine::Color& InTopColor) {
    StopFade();
    bottomColor = cacheBottomColorInView = InBottomColor;
    topColor = cacheTopColorInView = InTopColor;
    SetGraphicDirty();
}

void ImgGradient::SetColorAni(const engine::Color& InBottomColor, const engine::Color& InTopColor) {
    StopFade();
    cacheBottomColorInView = InBottomColor;
    cacheTopColorInView = InTopColor;
    fade_ = StartCoroutine(ChangeColor());
}

engine::Routine ImgGradient::ChangeColor() {
    // The start colours are copied because the loop overwrites the members it fades.
    const engine::Color startTop = topColor;
    const engine::Color startBottom = bottomColor;
    float time = 0.0f;
    while (time < fadeTime) {
        // Elapsed seconds serve directly as the blend fraction, which fits only while fadeTime is
        // 1.
        topColor = engine::Color::Lerp(startTop, cacheTopColorInView, time);
        bottomColor = engine::Color::Lerp(startBottom, cacheBottomColorInView, time);
        SetGraphicDirty();
        time += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    // The last pass of the loop falls short of the targets, so the exact colours are set here.
    topColor = cacheTopColorInView;
    bottomColor = cacheBottomColorInView;
    SetGraphicDirty();
    // Clears the id so that StopFade does not try to stop a routine that has ended.
    fade_ = 0;
}

glm::vec2 ImgGradient::RotationDir(float angle) {
    const float r = angle * 3.14159265358979f / 180.0f;
    return {std::cos(r), std::sin(r)};
}

ImgGradient::Matrix2x3 ImgGradient::LocalPositionMatrix(const engine::Rect& rect, const glm::vec2& dir) {
    const float cos = dir.x;
    const float sin = dir.y;
    const float w = rect.width;
    const float h = rect.height;
    // The constant terms turn the axes about the rectangle's centre, which maps to (0.5, 0.5) for
    // any direction. At 0 degrees, with y starting at -100 and a height of 200, y = 50 gives 150 /
    // 200 = 0.75.
    return {cos / w,
            sin / h,
            -(cos * (rect.x / w + 0.5f) - sin * (rect.y / h + 0.5f) - 0.5f),
            sin / w,
            cos / h,
            -(sin * (rect.x / w + 0.5f) + cos * (rect.y / h + 0.5f) - 0.5f)};
}

void ImgGradient::ModifyMesh(engine::UIMesh& mesh) {
    if (!isActiveAndEnabled() || mesh.vertexCount() == 0) return;
    const engine::Graphic* g = graphic();
    const engine::RectTransform* rt = g != nullptr ? g->rectTransform() : nullptr;
    const engine::Rect rect = rt != nullptr ? rt->rect() : engine::Rect{};
    // A rectangle without area has no direction to run along: every vertex takes t = 0.
    const bool flat = rect.width == 0.0f || rect.height == 0.0f;
    const Matrix2x3 m = flat ? Matrix2x3{} : LocalPositionMatrix(rect, RotationDir(Angle));
    for (engine::UIMesh::Vertex& v : mesh.vertices()) {
        // t is 0 at the bottom edge and 1 at the top, so the blend runs from topColor to
        // bottomColor; the clamp holds vertices outside the rectangle at the end colours.
        const float t = flat ? 0.0f : std::clamp((m * glm::vec2(v.position)).y, 0.0f, 1.0f);
        const engine::Color gradient = engine::Color::LerpUnclamped(topColor, bottomColor, t);
        const engine::Color own(ToByteAndBack(v.color.r), ToByteAndBack(v.color.g), ToByteAndBack(v.color.b),
                                ToByteAndBack(v.color.a));
        const engine::Color c = own * gradient;
        v.color = {ToByteAndBack(c.r), ToByteAndBack(c.g), ToByteAndBack(c.b), ToByteAndBack(c.a)};
    }
}

void ImgGradient::RegisterType() {
    auto colour = [](engine::Color ImgGradient::*member) {
        return [member](ImgGradient& g, const nlohmann::json& j, const engine::PrefabContext&) {
            if (!engine::ReadColorJson(j, g.*member)) return false;
            // The fields are read one at a time; going through SetColor brings the cached targets
            // into line after each.
            g.SetColor(g.bottomColor, g.topColor);
            return true;
        };
    };
    engine::TypeRegistry::Register<ImgGradient>("ImgGradient")
        .Custom("bottomColor", colour(&ImgGradient::bottomColor))
        .Custom("topColor", colour(&ImgGradient::topColor));
}

} // namespace game
