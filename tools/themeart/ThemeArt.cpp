/*
 * Paints the theme pictures pixel by pixel from a table of colours and wave shapes, and writes
 * them with a JSON catalogue of the same table. Each picture goes through Paint, which lays sky,
 * glow, stars and bands over one another with Over and turns distances from an edge into coverage;
 * the three Render methods differ in the layers they ask for and the corner radius. PicturesOf
 * ties each theme to its paths, sizes and render method, and both FilePaths and WriteAll walk it,
 * so the two agree. Nothing is kept between calls but the theme table, which is built once.
 */
#include "tools/themeart/ThemeArt.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/render/ScreenCapture.h"

namespace tools {
namespace {

constexpr float kPi = 3.14159265358979f;

struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
};

// Takes 0xRRGGBB and gives channels from 0 to 1: 0x7FC8E8 becomes about 0.498, 0.784 and 0.910.
Rgba Hex(uint32_t rgb, float alpha = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

Rgba Mix(const Rgba& a, const Rgba& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Straight colour `top` with coverage laid over `under`.
Rgba Over(const Rgba& under, const Rgba& top, float coverage) {
    // Coverage may arrive far outside 0 to 1, since callers pass raw distances in pixels; the
    // clamp here is what makes that work.
    const float sa = top.a * std::clamp(coverage, 0.0f, 1.0f);
    // Besides saving work, this keeps the division below from meeting a zero alpha when both
    // layers are clear.
    if (sa <= 0.0f) return under;
    // Dividing by the new alpha keeps the colour straight. A half-covered opaque band over a clear
    // pixel gives alpha 0.5 with the band's full colour, not a darkened one, so edges show no dark
    // fringe.
    const float na = sa + under.a * (1.0f - sa);
    return {(top.r * sa + under.r * under.a * (1.0f - sa)) / na, (top.g * sa + under.g * under.a * (1.0f - sa)) / na,
            (top.b * sa + under.b * under.a * (1.0f - sa)) / na, na};
}

// Eases from 0 to 1 with a flat start and end: 0.25 gives about 0.156 and 0.5 gives 0.5. Input
// outside the range is held at the ends, which the glow's halo relies on.
float Smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// The band's top edge at x (picture units) and its slope, for the distance across the edge.
float BandHeight(const ThemeBand& band, float x) {
    // The phase counts in waves, so a phase of 1 looks the same as 0.
    const float u = (x * band.waves + band.phase) * 2.0f * kPi;
    if (band.peaks) {
        // A triangle wave with softened tips: pointed ridges, rounded valleys.
        const float f = u / (2.0f * kPi) - std::floor(u / (2.0f * kPi));
        // Runs from -1 at f = 0 through 0 at f = 0.25 to 1 at f = 0.5. The weights 0.85 and 0.15
        // below add up to 1, so the height stays within amplitude of baseY.
        const float tri = 1.0f - 2.0f * std::fabs(f - 0.5f) * 2.0f;
        return band.baseY + band.amplitude * (tri * 0.85f + 0.15f * std::sin(u * 3.0f));
    }
    return band.baseY + band.amplitude * std::sin(u);
}

// Deterministic star positions: a small linear congruential sequence from the theme id.
struct StarField {
    // Unsigned arithmetic wraps, which the sequence depends on. The seed is the theme id, so
    // giving a theme a new id also moves its stars.
    explicit StarField(uint32_t seed) : state(seed * 2654435761u + 1u) {}
    float Next() {
        state = state * 1664525u + 1013904223u;
        // The top 24 bits fit a float exactly, so the result is from 0 up to but never reaching 1.
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
    uint32_t state;
};


// Draws the asked layers at any size, back to front, into straight RGBA. Without the sky a pixel
// starts clear, which leaves the foreground see-through above its bands. A cornerRadius of 0
// leaves the corners square.
engine::PixelData Paint(const ThemeSpec& theme, int32_t width, int32_t height, bool sky, bool bands,
                        float cornerRadius) {
    engine::PixelData out;
    out.width = width;
    out.height = height;
    out.rgba.assign(static_cast<size_t>(width) * height * 4, 0);
    // Dividing a distance by this gives pixels, so edges are about one pixel wide at every size.
    const float px = 1.0f / static_cast<float>(height); // one pixel in picture units (y)
    // x runs from 0 to 1 across the width and y from 0 to 1 up the height. Multiplying an x
    // distance by the aspect puts it in height units, without which the disc and stars would be
    // ellipses.
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    std::vector<std::pair<float, float>> stars;
    std::vector<float> starSizes;
    // Each star takes three numbers in a fixed order: x, y, size. Changing that order moves the
    // stars, while raising the count keeps the earlier ones in place.
    StarField field(static_cast<uint32_t>(theme.id));
    for (int32_t i = 0; i < theme.stars; ++i) {
        const float sx = field.Next();
        // Stars stay in the upper part, from 0.45 up; the highest crest in the table reaches 0.34
        // + 0.08 = 0.42, so no band covers them.
        const float sy = 0.45f + 0.55f * field.Next();
        stars.emplace_back(sx, sy);
        // A radius in height units, from 0.0025 to 0.006: about 1.6 to 3.8 pixels in a layer 640
        // high.
        starSizes.push_back(0.0025f + 0.0035f * field.Next());
    }
    for (int32_t row = 0; row < height; ++row) {
        // Row 0 is the bottom of the picture.
        const float y = (static_cast<float>(row) + 0.5f) / static_cast<float>(height);
        for (int32_t col = 0; col < width; ++col) {
            const float x = (static_cast<float>(col) + 0.5f) / static_cast<float>(width);
            Rgba c;
            if (sky) {
                c = Mix(Hex(theme.skyBottom), Hex(theme.skyTop), Smooth(y));
                // The glow: a soft halo round a solid disc; distances in height units.
                const float dx = (x - theme.glowX) * aspect;
                const float dy = y - theme.glowY;
                const float d = std::sqrt(dx * dx + dy * dy);
                const Rgba glow = Hex(theme.glowColor);
                // Inside the disc the argument is negative and Smooth gives 0, so the halo is full
                // there; it fades to nothing at 3.5 radii, which is 0.21 for a radius of 0.06.
                c = Over(c, Rgba{glow.r, glow.g, glow.b, 0.35f},
                         1.0f - Smooth((d - theme.glowRadius) / (theme.glowRadius * 2.5f)));
                // Half a pixel inside the edge gives full coverage, the edge itself 0.5 and half a
                // pixel outside none. Stars and bands use the same rule.
                c = Over(c, glow, 0.5f - (d - theme.glowRadius) / px);
                for (size_t i = 0; i < stars.size(); ++i) {
                    const float sx = (x - stars[i].first) * aspect;
                    const float sy = y - stars[i].second;
                    const float sd = std::sqrt(sx * sx + sy * sy) - starSizes[i];
                    c = Over(c, Hex(0xFFFFFF, 0.85f), 0.5f - sd / px);
                }
            }
            if (bands) {
                // Later bands cover earlier ones, so the order in the table is the order of depth.
                for (const ThemeBand& band : theme.bands) {
                    const float h = BandHeight(band, x);
                    // The slope is measured per picture width, hence the division by aspect below.
                    // At a true 45 degree slope the vertical distance is divided by about 1.41.
                    const float slope = (BandHeight(band, x + 0.001f) - BandHeight(band, x - 0.001f)) / 0.002f;
                    // Vertical distance scaled to the distance across the edge (x and y in height units).
                    const float across = (y - h) / std::sqrt(1.0f + (slope / aspect) * (slope / aspect));
                    c = Over(c, Hex(band.color, band.alpha), 0.5f - across / px);
                }
            }
            if (cornerRadius > 0.0f) {
                // Rounded corners, in pixels.
                const float fx = static_cast<float>(col) + 0.5f, fy = static_cast<float>(row) + 0.5f;
                // Measured from the rectangle that holds the corner centres: negative inside it,
                // positive in the rim.
                const float qx = std::fabs(fx - width * 0.5f) - (width * 0.5f - cornerRadius);
                const float qy = std::fabs(fy - height * 0.5f) - (height * 0.5f - cornerRadius);
                const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
                // The first pixel of a 180 by 320 thumbnail with radius 16.2 has qx and qy of
                // 15.7, so d is about 22.2 - 16.2 = 6 and the pixel is clear.
                const float d = std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - cornerRadius;
                // Scales the finished alpha, so this must come after the layers are laid.
                c.a *= std::clamp(0.5f - d, 0.0f, 1.0f);
            }
            uint8_t* p = &out.rgba[(static_cast<size_t>(row) * width + col) * 4];
            auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
            // Fully clear pixels carry no colour, so the picture compresses and blends cleanly.
            if (c.a <= 0.0f) continue;
            p[0] = byte(c.r);
            p[1] = byte(c.g);
            p[2] = byte(c.b);
            p[3] = byte(c.a);
        }
    }
    return out;
}

// Lets table rows leave out alpha and peaks. The values are passed by position, so they must
// follow the field order of ThemeBand.
ThemeBand Band(float baseY, float amplitude, float waves, float phase, uint32_t color, float alpha = 1.0f,
               bool peaks = false) {
    return {baseY, amplitude, waves, phase, color, alpha, peaks};
}

constexpr const char* kCataloguePath = "listthemeconfig/themeconfig/ThemeConfig.json";

// One picture of a theme: where it goes and how it is drawn. The paths and the writing share this
// list, so the test's list of files is always the list written.
struct ThemePicture {
    std::string path;
    engine::PixelData (*render)(const ThemeSpec&, int32_t, int32_t);
    int32_t width;
    int32_t height;
};

// Both thumbnails use one render method at two sizes. For id 30025 the first path is
// listthemebg/bg_30025/game_bg_1.png.
std::vector<ThemePicture> PicturesOf(const ThemeSpec& t) {
    const std::string id = std::to_string(t.id);
    return {{"listthemebg/bg_" + id + "/game_bg_1.png", &ThemeArt::RenderSky, ThemeArt::kLayerWidth,
             ThemeArt::kLayerHeight},
            {"listthemebg/bg_" + id + "/game_bg_2.png", &ThemeArt::RenderForeground, ThemeArt::kLayerWidth,
             ThemeArt::kLayerHeight},
            {"listthemebgthumb/pre_" + id + "/game_bg_thumb.png", &ThemeArt::RenderThumb, ThemeArt::kThumbWidth,
             ThemeArt::kThumbHeight},
            {"listthemebgthumb/pre_" + id + "/game_bg_thumb_small.png", &ThemeArt::RenderThumb,
             ThemeArt::kSmallThumbWidth, ThemeArt::kSmallThumbHeight}};
}

} // namespace

// The table is made on the first call and lives until the program ends, so references to it stay
// valid. Rows are filled by position in the field order of ThemeSpec.
const std::vector<ThemeSpec>& ThemeArt::Themes() {
    // One palette: the sea, sand, mint, coral and sun of the UI, and the night and dusk tones
    // between them. Level themes come every few levels early on and further apart later; the gold
    // themes cost more the later they are listed.
    static const std::vector<ThemeSpec> themes = {
        {30025, 0, 1, 0, 0, 0x7FC8E8, 0xE4F6F7, 0.72f, 0.83f, 0.06f, 0xFFF3C4, 0,
         {Band(0.24f, 0.015f, 1.5f, 0.1f, 0x5BB0D6, 0.9f), Band(0.17f, 0.012f, 2.0f, 0.6f, 0x2E6FA7),
          Band(0.09f, 0.010f, 2.5f, 0.3f, 0x1F3B57)}},
        {30026, 1, 1, 0, 5, 0xFF9E7A, 0xFFE2B8, 0.30f, 0.66f, 0.09f, 0xFFF0C0, 0,
         {Band(0.25f, 0.020f, 1.2f, 0.0f, 0xF27C6B, 0.85f), Band(0.17f, 0.014f, 1.8f, 0.4f, 0xD9584A),
          Band(0.08f, 0.010f, 2.4f, 0.7f, 0x7A3148)}},
        {30027, 2, 1, 0, 12, 0xFFC857, 0xFFF5D6, 0.50f, 0.72f, 0.07f, 0xFFFFFF, 0,
         {Band(0.28f, 0.040f, 1.0f, 0.25f, 0x9FD8A8, 0.9f), Band(0.19f, 0.030f, 1.4f, 0.7f, 0x4CC3A0),
          Band(0.10f, 0.020f, 2.0f, 0.1f, 0x2E9C7E)}},
        {30028, 3, 1, 0, 20, 0x4CC3A0, 0xD8F5EA, 0.25f, 0.80f, 0.05f, 0xFFFBE6, 0,
         {Band(0.23f, 0.018f, 2.2f, 0.2f, 0xFF9E8F, 0.85f), Band(0.15f, 0.014f, 3.0f, 0.5f, 0xFF7A66),
          Band(0.07f, 0.010f, 2.0f, 0.9f, 0x2E6FA7)}},
        {30029, 4, 1, 0, 30, 0x1F3B57, 0x46709A, 0.74f, 0.82f, 0.05f, 0xF2F4FF, 36,
         {Band(0.22f, 0.015f, 1.6f, 0.3f, 0x2E5A82, 0.9f), Band(0.14f, 0.012f, 2.2f, 0.8f, 0x1B3550),
          Band(0.07f, 0.010f, 3.0f, 0.1f, 0x0F2236)}},
        {30030, 5, 1, 0, 45, 0xA9C4E0, 0xF1F5FA, 0.32f, 0.78f, 0.06f, 0xFFFFFF, 0,
         {Band(0.34f, 0.080f, 2.0f, 0.1f, 0xC5D3E4, 0.9f, true), Band(0.24f, 0.060f, 2.6f, 0.6f, 0x8FA6C2, 1.0f, true),
          Band(0.11f, 0.020f, 1.4f, 0.3f, 0x5E7894)}},
        {30031, 6, 1, 0, 60, 0x2B2450, 0x2F7A7A, 0.22f, 0.86f, 0.035f, 0xE6FFF6, 28,
         {Band(0.30f, 0.050f, 1.3f, 0.2f, 0x4CC3A0, 0.35f), Band(0.18f, 0.030f, 2.4f, 0.5f, 0x23405A, 1.0f, true),
          Band(0.08f, 0.012f, 2.0f, 0.8f, 0x152838)}},
        {30032, 7, 0, 500, 0, 0xFFC2D8, 0xFFF0F6, 0.70f, 0.76f, 0.07f, 0xFFFFFF, 0,
         {Band(0.24f, 0.030f, 2.0f, 0.0f, 0xFFD1E3, 0.95f), Band(0.16f, 0.024f, 2.6f, 0.5f, 0xF59BBE),
          Band(0.08f, 0.016f, 3.2f, 0.2f, 0xC9679A)}},
        {30033, 8, 0, 800, 0, 0xF7B267, 0xFCE9C7, 0.62f, 0.80f, 0.08f, 0xFFF8E0, 0,
         {Band(0.25f, 0.035f, 0.8f, 0.3f, 0xF2C98A, 0.95f), Band(0.17f, 0.028f, 1.1f, 0.8f, 0xE0A25E),
          Band(0.08f, 0.018f, 1.5f, 0.1f, 0xB8743A)}},
        {30034, 9, 0, 1200, 0, 0x9ED9B6, 0xEAF7E4, 0.35f, 0.82f, 0.055f, 0xFFFDE8, 0,
         {Band(0.30f, 0.060f, 3.0f, 0.2f, 0x6FBF8E, 0.9f, true), Band(0.20f, 0.050f, 4.0f, 0.6f, 0x3F9A6A, 1.0f, true),
          Band(0.09f, 0.015f, 1.6f, 0.4f, 0x23654A)}},
        {30035, 10, 0, 1600, 0, 0x0E1A33, 0x2B3D6B, 0.30f, 0.80f, 0.04f, 0xFFF3C4, 60,
         {Band(0.20f, 0.020f, 1.2f, 0.5f, 0x24365E, 0.95f), Band(0.12f, 0.014f, 2.0f, 0.1f, 0x17264A),
          Band(0.06f, 0.008f, 2.8f, 0.6f, 0x0B1428)}},
        {30036, 11, 0, 2000, 0, 0xFFB347, 0xFFE7A8, 0.50f, 0.60f, 0.11f, 0xFFF6D0, 0,
         {Band(0.24f, 0.020f, 1.4f, 0.2f, 0xF0A23C, 0.85f), Band(0.16f, 0.016f, 2.0f, 0.7f, 0xC97A2A),
          Band(0.08f, 0.010f, 2.6f, 0.3f, 0x6B3E1F)}},
    };
    return themes;
}

engine::PixelData ThemeArt::RenderSky(const ThemeSpec& theme, int32_t width, int32_t height) {
    return Paint(theme, width, height, true, false, 0.0f);
}

engine::PixelData ThemeArt::RenderForeground(const ThemeSpec& theme, int32_t width, int32_t height) {
    return Paint(theme, width, height, false, true, 0.0f);
}

// The radius follows the width, 16.2 pixels at 180 and 8.1 at 90, so both thumbnails have the same
// outline.
engine::PixelData ThemeArt::RenderThumb(const ThemeSpec& theme, int32_t width, int32_t height) {
    return Paint(theme, width, height, true, true, static_cast<float>(width) * 0.09f);
}

// The ordered JSON type keeps keys in the order given here, where the plain one would sort them.
// The drawing values stay out of the catalogue.
std::string ThemeArt::CatalogueText() {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const ThemeSpec& t : Themes())
        list.push_back({{"Id", t.id}, {"Index", t.index}, {"ObtainWay", t.obtainWay}, {"Cost", t.cost},
                        {"UnlockLevel", t.unlockLevel}});
    return nlohmann::ordered_json{{"themeItemList", list}}.dump(1) + "\n";
}

// The catalogue comes first, then four pictures for each theme in table order: 1 + 12 * 4 = 49
// paths.
std::vector<std::string> ThemeArt::FilePaths() {
    std::vector<std::string> paths = {kCataloguePath};
    for (const ThemeSpec& t : Themes())
        for (const ThemePicture& picture : PicturesOf(t)) paths.push_back(picture.path);
    return paths;
}

// Stops at the first failed file and leaves the earlier ones in place. Old files are overwritten,
// but pictures of a theme taken out of the table are not deleted.
bool ThemeArt::WriteAll(const std::string& contentRoot, std::string& error) {
    namespace fs = std::filesystem;
    {
        const fs::path path = fs::path(contentRoot) / kCataloguePath;
        fs::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << CatalogueText();
        if (!out) {
            error = path.string() + ": cannot be written";
            return false;
        }
    }
    for (const ThemeSpec& t : Themes()) {
        for (const ThemePicture& picture : PicturesOf(t)) {
            const fs::path path = fs::path(contentRoot) / picture.path;
            fs::create_directories(path.parent_path());
            if (!engine::ScreenCapture::SavePng(picture.render(t, picture.width, picture.height), path.string(),
                                                &error)) {
                error = path.string() + ": " + error;
                return false;
            }
        }
    }
    return true;
}

} // namespace tools
