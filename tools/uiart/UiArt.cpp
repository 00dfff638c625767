#include "tools/uiart/UiArt.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/render/ScreenCapture.h"
#include "tools/uiart/UiIcons.h"
#include "tools/uiart/UiTemplate.h"

namespace tools {
namespace {

using Kind = UiShape::Kind;

// Signed distance from the shape's edge, in pixels (negative inside).
float Distance(const UiShape& s, float x, float y) {
    const float px = x - s.cx;
    const float py = y - s.cy;
    switch (s.kind) {
    case Kind::RoundedRect: {
        const float r = std::min({s.radius, s.halfW, s.halfH});
        const float qx = std::fabs(px) - (s.halfW - r);
        const float qy = std::fabs(py) - (s.halfH - r);
        const float ox = std::max(qx, 0.0f);
        const float oy = std::max(qy, 0.0f);
        return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
    }
    case Kind::Circle:
        return std::sqrt(px * px + py * py) - s.halfW;
    case Kind::Hexagon: {
        // A pointy-top hexagon of circumradius halfW.
        constexpr float kx = -0.866025404f, ky = 0.5f, kz = 0.577350269f;
        float qx = std::fabs(py);
        float qy = std::fabs(px);
        const float d = 2.0f * std::min(kx * qx + ky * qy, 0.0f);
        qx -= d * kx;
        qy -= d * ky;
        const float r = s.halfW * 0.866025404f;
        qx -= std::clamp(qx, -kz * r, kz * r);
        qy -= r;
        return std::sqrt(qx * qx + qy * qy) * (qy < 0.0f ? -1.0f : 1.0f);
    }
    case Kind::Cross: {
        // Two bars at 45 degrees, each of half length halfW and half thickness radius.
        const float u = (px + py) * 0.70710678f;
        const float v = (px - py) * 0.70710678f;
        auto bar = [&](float a, float b) {
            const float qx = std::fabs(a) - (s.halfW - s.radius);
            const float qy = std::fabs(b);
            const float ox = std::max(qx, 0.0f);
            return std::sqrt(ox * ox + qy * qy) - s.radius;
        };
        return std::min(bar(u, v), bar(v, u));
    }
    case Kind::Segment: {
        // A bar with round ends from (cx, cy) to (halfW, halfH).
        const float ax = x - s.cx;
        const float ay = y - s.cy;
        const float bx = s.halfW - s.cx;
        const float by = s.halfH - s.cy;
        const float len2 = bx * bx + by * by;
        const float t = len2 > 0.0f ? std::clamp((ax * bx + ay * by) / len2, 0.0f, 1.0f) : 0.0f;
        const float dx = ax - bx * t;
        const float dy = ay - by * t;
        return std::sqrt(dx * dx + dy * dy) - s.radius;
    }
    case Kind::Arc: {
        // A bar of half thickness `radius` along the circle of radius halfW, with round ends.
        constexpr float kTurn = 6.28318531f;
        float a = std::atan2(py, px) - s.from;
        a -= kTurn * std::floor(a / kTurn);
        if (a <= s.to - s.from) return std::fabs(std::sqrt(px * px + py * py) - s.halfW) - s.radius;
        auto end = [&](float angle) {
            return std::hypot(px - s.halfW * std::cos(angle), py - s.halfW * std::sin(angle));
        };
        return std::min(end(s.from), end(s.to)) - s.radius;
    }
    case Kind::Polygon: {
        // Distance to the nearest edge, negative inside (even-odd), grown by `radius` to round it.
        float best = 1e9f;
        bool inside = false;
        for (size_t i = 0, j = s.points.size() - 1; i < s.points.size(); j = i++) {
            const glm::vec2 a = s.points[j], b = s.points[i];
            const glm::vec2 e = b - a;
            const float len2 = e.x * e.x + e.y * e.y;
            const float t = len2 > 0.0f ? std::clamp(((x - a.x) * e.x + (y - a.y) * e.y) / len2, 0.0f, 1.0f) : 0.0f;
            best = std::min(best, std::hypot(x - a.x - e.x * t, y - a.y - e.y * t));
            if (((a.y > y) != (b.y > y)) && (x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)) inside = !inside;
        }
        return (inside ? -best : best) - s.radius;
    }
    }
    return 1.0f;
}

// A round button of the island half: a darker lip under a sand face, and a chevron pointing left
// (dir -1) or right (dir 1).
std::vector<UiShape> ArrowButton(float dir) {
    const float tip = 64 + dir * 16;
    const float back = 64 - dir * 12;
    return {Circle(64, 60, 58, UiPalette::SandEdge()), Circle(64, 66, 56, UiPalette::Sand()),
            Segment(back, 92, tip, 66, 9, UiPalette::Sea()), Segment(tip, 66, back, 40, 9, UiPalette::Sea())};
}

// A round button: a darker lip under its face, and an icon drawn over the face, shrunk about the
// middle to leave the rim clear.
std::vector<UiShape> Badge(engine::Color face, engine::Color lip, std::vector<UiShape> icon) {
    std::vector<UiShape> shapes = {Circle(64, 60, 60, lip), Circle(64, 66, 58, face)};
    constexpr float kScale = 0.62f;
    for (UiShape s : icon) {
        const auto at = [&](float v, float mid) { return mid + (v - 64) * kScale; };
        s.cx = at(s.cx, 64);
        s.cy = at(s.cy, 66);
        if (s.kind == UiShape::Kind::Segment) {
            s.halfW = at(s.halfW, 64);
            s.halfH = at(s.halfH, 66);
        } else {
            s.halfW *= kScale;
            s.halfH *= kScale;
        }
        s.radius *= kScale;
        for (glm::vec2& p : s.points) p = {at(p.x, 64), at(p.y, 66)};
        // A cut-out of the icon shows the face again rather than the clear behind the button.
        if (s.erase) {
            s.erase = false;
            s.color = face;
        }
        shapes.push_back(s);
    }
    return shapes;
}

// A white hand with a deep outline: every part drawn larger in the outline colour first, then
// every part in white, so the outline runs round the whole silhouette.
std::vector<UiShape> Hand() {
    struct Part {
        float cx, cy, w, h, r;
    };
    const Part parts[] = {
        {40, 84, 26, 64, 13}, // index finger
        {62, 62, 24, 34, 12}, // curled fingers
        {82, 58, 22, 30, 11},
        {100, 52, 20, 26, 10},
        {68, 34, 76, 52, 22}, // palm
        {30, 40, 24, 36, 12}, // thumb
    };
    std::vector<UiShape> shapes;
    for (const Part& p : parts) shapes.push_back(Rounded(p.cx, p.cy, p.w + 8, p.h + 8, p.r + 4, UiPalette::Deep()));
    for (const Part& p : parts) shapes.push_back(Rounded(p.cx, p.cy, p.w, p.h, p.r, UiPalette::White()));
    return shapes;
}

} // namespace

engine::Color UiPalette::Hex(uint32_t rgb, float alpha) {
    return engine::Color(static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
                         static_cast<float>(rgb & 0xFF) / 255.0f, alpha);
}

const std::vector<UiSprite>& UiArt::Sprites() {
    using P = UiPalette;
    const auto Icon = [](const std::string& name, std::vector<std::string> folders) {
        return UiSprite{name, 128, 128, UiIcons::Named(name), std::move(folders)};
    };
    static const std::vector<UiSprite> sprites = {
        {"panel", 192, 192,
         {Rounded(96, 96, 188, 188, 44, P::SandEdge()), Rounded(96, 98, 176, 172, 38, P::Sand())},
         {"demo/prefabs", "loading/prefabs", "setting/prefabs"}},
        {"button_mint", 240, 120, Button(240, 120, P::Mint(), P::MintDark()),
         {"demo/prefabs", "loading/prefabs", "home/prefabs", "setting/prefabs"}},
        {"button_coral", 240, 120, Button(240, 120, P::Coral(), P::CoralDark()),
         {"demo/prefabs", "home/prefabs", "setting/prefabs"}},
        {"close", 96, 96,
         {Circle(48, 46, 44, P::CoralDark()), Circle(48, 50, 42, P::Coral()), Cross(48, 50, 20, 5, P::White())},
         {"demo/prefabs", "setting/prefabs"}},
        // The home page's settings button: a white gear on a sun-coloured disc.
        {"button_setting", 128, 128, Badge(P::Sun(), P::CoralDark(), UiIcons::Gear(P::White())), {"home/prefabs"}},
        // Switches: a pill with its knob on the right (on) or the left (off).
        {"switch_on", 160, 88,
         {Rounded(80, 44, 156, 84, 42, P::MintDark()), Rounded(80, 46, 150, 78, 39, P::Mint()),
          Circle(118, 46, 32, P::White())},
         {"setting/prefabs"}},
        {"switch_off", 160, 88,
         {Rounded(80, 44, 156, 84, 42, P::SandEdge()), Rounded(80, 46, 150, 78, 39, P::Hex(0xCFC4AC)),
          Circle(42, 46, 32, P::White())},
         {"setting/prefabs"}},
        // A list row and its selected mark.
        {"row", 120, 96, {Rounded(60, 48, 116, 92, 26, P::SandEdge()), Rounded(60, 49, 112, 86, 24, P::White())},
         {"setting/prefabs"}},
        {"check", 72, 72,
         {Circle(36, 36, 34, P::MintDark()), Circle(36, 37, 31, P::Mint()), Circle(36, 37, 12, P::White())},
         {"setting/prefabs"}},
        // The text field's frame.
        {"field", 120, 96, {Rounded(60, 48, 116, 92, 22, P::SandEdge()), Rounded(60, 48, 110, 86, 19, P::White())},
         {"setting/prefabs"}},
        // The progress bar's track and fill.
        {"bar_bg", 120, 48, {Rounded(60, 24, 116, 44, 22, P::Hex(0x1F3B57, 0.35f))}, {"setting/prefabs", "home/prefabs"}},
        {"bar_fill", 120, 48, {Rounded(60, 24, 116, 44, 22, P::Sun())}, {"setting/prefabs", "home/prefabs"}},
        {"tip_bg", 120, 80, {Rounded(60, 40, 116, 76, 34, P::Hex(0x1F3B57, 0.92f))}, {"globaltip/prefabs"}},
        {"island", 256, 256,
         {Hexagon(128, 124, 122, P::Sea()), Hexagon(128, 128, 104, P::Sand()), Hexagon(128, 132, 78, P::Mint()),
          Circle(128, 132, 22, P::Sun())},
         {"demo/prefabs", "loading/prefabs", "home/prefabs"}},
        {"dot", 48, 48, {Circle(24, 24, 20, P::White())}, {"loading/prefabs"}},
        // The home page's island half: the paging arrows, the button that leaves build mode, the
        // no-ads button (a screen crossed out), the coin badges and the caption's plate.
        {"arrow_left", 128, 128, ArrowButton(-1), {"home/prefabs"}},
        {"arrow_right", 128, 128, ArrowButton(1), {"home/prefabs"}},
        {"button_exit", 128, 128,
         {Circle(64, 60, 58, P::CoralDark()), Circle(64, 66, 56, P::Coral()), Cross(64, 66, 26, 7, P::White())},
         {"home/prefabs"}},
        {"button_noad", 128, 128,
         {Circle(64, 60, 58, P::CoralDark()), Circle(64, 66, 56, P::Coral()), Rounded(64, 66, 62, 46, 10, P::White()),
          Rounded(64, 66, 50, 34, 6, P::Coral()), Segment(40, 42, 88, 90, 7, P::White())},
         {"home/prefabs"}},
        {"coin_gold", 96, 96,
         {Circle(48, 46, 44, P::Hex(0xD99A2B)), Circle(48, 50, 42, P::Sun()), Circle(48, 50, 26, P::Hex(0xFFE29A)),
          Circle(48, 50, 18, P::Sun())},
         {"home/prefabs"}},
        {"coin_build", 96, 96,
         {Circle(48, 46, 44, P::MintDark()), Circle(48, 50, 42, P::Mint()), Hexagon(48, 50, 24, P::White()),
          Circle(48, 50, 9, P::Mint())},
         {"home/prefabs"}},
        {"plate", 120, 80, {Rounded(60, 40, 116, 76, 34, P::Hex(0x1F3B57, 0.55f))}, {"home/prefabs"}},
        // The build bubble over the island: a sand cloud with two small puffs trailing down to it.
        {"bubble", 200, 150,
         {Rounded(100, 88, 192, 116, 46, P::SandEdge()), Rounded(100, 91, 184, 106, 42, P::Sand()),
          Circle(84, 24, 15, P::SandEdge()), Circle(84, 25, 12, P::Sand()), Circle(68, 9, 8, P::SandEdge()),
          Circle(68, 9, 6, P::Sand())},
         {"home/prefabs"}},
        // The download button over an island still to fetch: an arrow down onto a tray.
        {"button_download", 128, 128,
         {Circle(64, 60, 58, P::MintDark()), Circle(64, 66, 56, P::Mint()), Segment(64, 96, 64, 52, 8, P::White()),
          Segment(44, 68, 64, 48, 8, P::White()), Segment(84, 68, 64, 48, 8, P::White()),
          Segment(40, 36, 88, 36, 6, P::White())},
         {"home/prefabs"}},
        // Behind the island: plain white, tinted by the island's own gradient.
        {"island_bg", 16, 16, {Rounded(8, 8, 16, 16, 0, P::White())}, {"_resources/Textures"}},
        // The guide's pointing hand: the index fingertip at 30 % across and 90 % up, where the
        // template's pivot puts the tap.
        {"hand", 128, 128, Hand(), {"coreplay/ui", "home/prefabs"}},
        // The buttons' icons, white, tinted by the picture colour of the template that shows them
        // (the screen tools write the icons of their own templates).
        Icon("icon_restart", {"coreplay/ui", "setting/prefabs"}),
        Icon("icon_undo", {"coreplay/ui"}),
        Icon("icon_extra_bolt", {"coreplay/ui"}),
        Icon("icon_settings", {"coreplay/ui"}),
        Icon("icon_theme", {"coreplay/ui"}),
        Icon("icon_home", {"coreplay/ui"}),
        Icon("icon_sound", {"coreplay/ui", "setting/prefabs"}),
        Icon("icon_vibrate", {"coreplay/ui", "setting/prefabs"}),
        Icon("icon_language", {"setting/prefabs"}),
        Icon("icon_feedback", {"setting/prefabs"}),
        Icon("icon_privacy", {"setting/prefabs"}),
        // The confirmation buttons' marks, beside the word of the action.
        Icon("icon_check", {"setting/prefabs"}),
        Icon("icon_send", {"setting/prefabs"}),
        Icon("icon_download", {"setting/prefabs"}),
        Icon("icon_noads", {"coreplay/ui"}),
        Icon("icon_hammer", {"home/prefabs"}),
        Icon("icon_play", {"loading/prefabs", "home/prefabs"}),
    };
    return sprites;
}

engine::PixelData UiArt::Render(const UiSprite& sprite) {
    engine::PixelData out;
    out.width = sprite.width;
    out.height = sprite.height;
    out.rgba.assign(static_cast<size_t>(sprite.width) * sprite.height * 4, 0);
    for (int32_t y = 0; y < sprite.height; ++y) {
        for (int32_t x = 0; x < sprite.width; ++x) {
            // Straight (not premultiplied) colour, shapes laid over one another.
            float r = 0, g = 0, b = 0, a = 0;
            for (const UiShape& s : sprite.shapes) {
                const float coverage = std::clamp(0.5f - Distance(s, x + 0.5f, y + 0.5f), 0.0f, 1.0f);
                const float sa = s.color.a * coverage;
                if (sa <= 0.0f) continue;
                if (s.erase) {
                    a *= 1.0f - sa;
                    continue;
                }
                const float na = sa + a * (1.0f - sa);
                r = (s.color.r * sa + r * a * (1.0f - sa)) / na;
                g = (s.color.g * sa + g * a * (1.0f - sa)) / na;
                b = (s.color.b * sa + b * a * (1.0f - sa)) / na;
                a = na;
            }
            uint8_t* p = &out.rgba[(static_cast<size_t>(y) * sprite.width + x) * 4];
            auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
            p[0] = byte(r);
            p[1] = byte(g);
            p[2] = byte(b);
            p[3] = byte(a);
        }
    }
    return out;
}

bool UiArt::WriteAll(const std::string& contentRoot, std::string& error) {
    namespace fs = std::filesystem;
    for (const UiSprite& sprite : Sprites()) {
        const engine::PixelData pixels = Render(sprite);
        for (const std::string& folder : sprite.folders) {
            const fs::path dir = fs::path(contentRoot) / folder;
            fs::create_directories(dir);
            const std::string path = (dir / (sprite.name + ".png")).string();
            if (!engine::ScreenCapture::SavePng(pixels, path, &error)) {
                error = path + ": " + error;
                return false;
            }
        }
    }
    return true;
}

} // namespace tools
