/*
 * Draws plain white sprites in code, with the shape held in the alpha channel. The first call to
 * Get makes the whole set, and later calls share the same objects.
 */
#include "engine/ui/BuiltinSprites.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Coverage of a rounded square of `size` pixels with corner radius `r` at pixel (x, y).
float RoundedCoverage(int32_t x, int32_t y, int32_t size, float r) {
    const float px = x + 0.5f, py = y + 0.5f;
    // Nearest point of the inner square whose corners are the arc centres. With size 64 and r 20,
    // pixel (0, 32) is 19.5 away and gets coverage 1, while pixel (0, 0) is about 27.6 away and
    // gets 0.
    const float cx = std::clamp(px, r, size - r), cy = std::clamp(py, r, size - r);
    const float d = std::hypot(px - cx, py - cy);
    return std::clamp(r - d + 0.5f, 0.0f, 1.0f);
}

std::shared_ptr<Sprite> Make(int32_t size, float radius, float border, const char* name) {
    auto tex = std::make_shared<Texture2D>(size, size, name);
    for (int32_t y = 0; y < size; ++y)
        for (int32_t x = 0; x < size; ++x)
            tex->SetPixel(x, y, Color(1, 1, 1, radius > 0.0f ? RoundedCoverage(x, y, size, radius) : 1.0f));
    return std::make_shared<Sprite>(tex, glm::vec4(0, 0, size, size), glm::vec2(0.5f), 100.0f,
                                    glm::vec4(border), name);
}

} // namespace

std::shared_ptr<Sprite> BuiltinSprites::Get(std::string_view name) {
    static const std::shared_ptr<Sprite> white = Make(4, 0.0f, 0.0f, "white");
    // The 24-pixel border is wider than the 20-pixel radius, so the curves stay inside the corner
    // slices.
    static const std::shared_ptr<Sprite> panel = Make(64, 20.0f, 24.0f, "panel");
    // A radius of half the size shrinks the inner square to a point, which leaves a circle.
    static const std::shared_ptr<Sprite> round = Make(64, 32.0f, 0.0f, "round");
    if (name == "white") return white;
    if (name == "panel") return panel;
    if (name == "round") return round;
    return nullptr;
}

} // namespace engine
