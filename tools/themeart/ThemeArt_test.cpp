/*
 * Checks the theme generator in three ways: its output against the files kept in the content
 * folder, the rules of the theme table, and the alpha of small rendered pictures. The first test
 * writes everything to a temporary folder and compares bytes, so a change to the table or the
 * painting fails it until the content files are remade. The others work in memory.
 */
#include "tools/themeart/ThemeArt.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

namespace tools {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST(ThemeArtTest, TheShippedFilesAreWhatTheGeneratorWritesByteForByte) {
    // The process id keeps runs at the same time apart.
    const fs::path out = fs::temp_directory_path() / ("hexisle-themeart-" + std::to_string(::getpid()));
    fs::remove_all(out);
    std::string error;
    ASSERT_TRUE(ThemeArt::WriteAll(out.string(), error)) << error;
    for (const std::string& relative : ThemeArt::FilePaths()) {
        const std::string shipped = ReadBytes(fs::path(HEXISLE_SOURCE_DIR) / "content" / relative);
        // Without this, a file missing on both sides would compare equal.
        EXPECT_FALSE(shipped.empty()) << relative;
        // Comparing inside EXPECT_TRUE keeps raw picture bytes out of the failure message.
        EXPECT_TRUE(shipped == ReadBytes(out / relative))
            << relative << " differs from the generator's output; remake it as tools/themeart/README.md says";
    }
    fs::remove_all(out);
}

TEST(ThemeArtTest, TheCatalogueHasTheDefaultThemeAndUniqueIdsAndOrders) {
    std::set<int32_t> ids, orders;
    int level = 0, coin = 0;
    for (const ThemeSpec& t : ThemeArt::Themes()) {
        EXPECT_TRUE(ids.insert(t.id).second) << t.id;
        EXPECT_TRUE(orders.insert(t.index).second) << t.id;
        // The default theme has neither a cost nor an unlock level, so the checks below would fail
        // it.
        if (t.id == 30025) continue;
        if (t.obtainWay == 1) {
            ++level;
            EXPECT_GT(t.unlockLevel, 0) << t.id;
        } else {
            ++coin;
            EXPECT_GT(t.cost, 0) << t.id;
        }
    }
    EXPECT_EQ(ids.count(30025), 1u);
    EXPECT_EQ(level, 6);
    EXPECT_EQ(coin, 5);
}

TEST(ThemeArtTest, TheForegroundIsClearAboveItsBandsAndTheSkyOpaque) {
    const ThemeSpec& t = ThemeArt::Themes().front();
    const engine::PixelData sky = ThemeArt::RenderSky(t, 90, 160);
    const engine::PixelData front = ThemeArt::RenderForeground(t, 90, 160);
    auto alpha = [](const engine::PixelData& p, int x, int y) {
        return p.rgba[(static_cast<size_t>(y) * p.width + x) * 4 + 3];
    };
    for (int y = 0; y < 160; y += 7)
        EXPECT_EQ(alpha(sky, 45, y), 255) << y;
    // Row 150 lies at about 0.94, far above the highest crest at 0.255; row 2 lies at about 0.016,
    // inside the solid front band.
    EXPECT_EQ(alpha(front, 45, 150), 0);
    EXPECT_EQ(alpha(front, 45, 2), 255);
    // Across the top band's edge the alpha climbs through values between clear and solid.
    bool partial = false;
    for (int y = 0; y < 160; ++y) partial = partial || (alpha(front, 20, y) > 0 && alpha(front, 20, y) < 255);
    EXPECT_TRUE(partial);
    // The thumbnail's corners are clear.
    const engine::PixelData thumb = ThemeArt::RenderThumb(t, 90, 160);
    EXPECT_EQ(alpha(thumb, 0, 0), 0);
    EXPECT_EQ(alpha(thumb, 45, 80), 255);
}

} // namespace
} // namespace tools
