// The game's UI pictures, drawn from code: anti-aliased rounded panels, buttons, badges and icons in
// one palette, each a list of shapes over a transparent picture. The same table always gives the
// same pixels. To add a sprite, add an entry to Sprites() with its size, its shapes and the
// content folders (bundles) that ship it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Color.h"
#include "engine/render/RenderBackend.h"

namespace tools {

// The palette every picture of the UI draws from.
struct UiPalette {
    static engine::Color Sea() { return Hex(0x2E6FA7); }
    static engine::Color Deep() { return Hex(0x1F3B57); }
    static engine::Color Sand() { return Hex(0xFBF5E6); }
    static engine::Color SandEdge() { return Hex(0xE2D3B0); }
    static engine::Color Mint() { return Hex(0x4CC3A0); }
    static engine::Color MintDark() { return Hex(0x2E9C7E); }
    static engine::Color Coral() { return Hex(0xFF7A66); }
    static engine::Color CoralDark() { return Hex(0xD9584A); }
    static engine::Color Sun() { return Hex(0xFFC857); }
    static engine::Color White() { return Hex(0xFFFFFF); }
    static engine::Color Hex(uint32_t rgb, float alpha = 1.0f);
};

// One shape in picture pixels (origin at the lower left), filled with a colour, drawn over what
// came before.
struct UiShape {
    enum class Kind { RoundedRect, Circle, Hexagon, Cross, Segment, Arc, Polygon };
    Kind kind = Kind::RoundedRect;
    float cx = 0, cy = 0;          // centre (a segment's start)
    float halfW = 0, halfH = 0;    // half size (radius for circles and hexagons; a segment's end)
    float radius = 0;              // corner radius, or the half-thickness of a cross's bars, a segment or an arc
    engine::Color color;
    float from = 0, to = 0;         // an arc's angles in radians, counter-clockwise from `from` to `to`
    std::vector<glm::vec2> points; // a polygon's corners, any winding
    bool erase = false;            // cuts its coverage out of what came before instead of painting
};

struct UiSprite {
    std::string name; // file name without ".png"
    int32_t width = 0;
    int32_t height = 0;
    std::vector<UiShape> shapes;
    std::vector<std::string> folders; // content folders that ship it, e.g. "demo/prefabs"
};

class UiArt {
public:
    static const std::vector<UiSprite>& Sprites();
    static engine::PixelData Render(const UiSprite& sprite);
    // Writes every sprite into its folders under `contentRoot`; false with the reason on failure.
    static bool WriteAll(const std::string& contentRoot, std::string& error);
};

} // namespace tools
