// The level-screen themes, drawn from code: one table of themes (id, order, how each is obtained,
// its sky, glow, stars and the bands of its foreground) gives the catalogue "ThemeConfig.json",
// the two background layers of each theme (the sky behind, the foreground with clear sky above)
// and its two thumbnails. Shapes are filled by their signed distance, so edges are smooth at every
// size, and the same table always gives the same bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/RenderBackend.h"

namespace tools {

// A band of the foreground: everything below a wavy line, in picture units (0 at the bottom, 1 at
// the top; x from 0 to 1).
struct ThemeBand {
    float baseY = 0.2f;
    float amplitude = 0.02f;
    float waves = 2.0f; // whole waves across the width
    float phase = 0.0f; // in waves
    uint32_t color = 0;
    float alpha = 1.0f;
    // A pointed crest (mountains) instead of a round one.
    bool peaks = false;
};

struct ThemeSpec {
    int32_t id = 0;
    int32_t index = 0;
    int32_t obtainWay = 1; // 0 gold coins, 1 played levels
    int32_t cost = 0;
    int32_t unlockLevel = 0;
    uint32_t skyTop = 0;
    uint32_t skyBottom = 0;
    // A soft round light (sun or moon) in the sky.
    float glowX = 0.7f, glowY = 0.8f, glowRadius = 0.08f;
    uint32_t glowColor = 0xFFFFFF;
    int32_t stars = 0;
    std::vector<ThemeBand> bands; // back to front
};

class ThemeArt {
public:
    static constexpr int32_t kLayerWidth = 360;
    static constexpr int32_t kLayerHeight = 640;
    static constexpr int32_t kThumbWidth = 180;
    static constexpr int32_t kThumbHeight = 320;
    static constexpr int32_t kSmallThumbWidth = 90;
    static constexpr int32_t kSmallThumbHeight = 160;

    static const std::vector<ThemeSpec>& Themes();
    // The sky (opaque) or the foreground (clear above the bands) at the given size.
    static engine::PixelData RenderSky(const ThemeSpec& theme, int32_t width, int32_t height);
    static engine::PixelData RenderForeground(const ThemeSpec& theme, int32_t width, int32_t height);
    // Both layers in one picture with rounded corners.
    static engine::PixelData RenderThumb(const ThemeSpec& theme, int32_t width, int32_t height);
    static std::string CatalogueText();
    // Every file the generator writes, relative to the content folder, in a fixed order.
    static std::vector<std::string> FilePaths();
    // Writes every file under the content folder; false with the reason when one cannot be written.
    static bool WriteAll(const std::string& contentRoot, std::string& error);
};

} // namespace tools
