// Layers by name: the names the island view and the UI draw with, both ways, and masks of them.
#include <gtest/gtest.h>

#include "engine/core/LayerMask.h"

namespace engine {
namespace {

TEST(LayerMask, NamesAndIndicesMatchBothWays) {
    for (const char* name : {"Default", "UI", "Water", "SceneItem", "Hide"}) {
        const int32_t layer = LayerMask::NameToLayer(name);
        ASSERT_GE(layer, 0) << name;
        EXPECT_LT(layer, LayerMask::kLayerCount);
        EXPECT_EQ(LayerMask::LayerToName(layer), name);
    }
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_NE(LayerMask::NameToLayer("Water"), LayerMask::NameToLayer("SceneItem"));
}

TEST(LayerMask, UnknownNamesAndIndicesGiveNothing) {
    // Matching is exact, so a name in the wrong case is as unknown as a made-up one.
    EXPECT_EQ(LayerMask::NameToLayer("sceneitem"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    EXPECT_EQ(LayerMask::LayerToName(-1), "");
    // 31 is a valid index below kLayerCount but has no name; 32 is out of range. Both read as
    // empty, so a caller can't tell them apart by the name.
    EXPECT_EQ(LayerMask::LayerToName(31), "");
    EXPECT_EQ(LayerMask::LayerToName(32), "");
}

TEST(LayerMask, MaskHasOneBitPerKnownName) {
    const int32_t water = LayerMask::NameToLayer("Water");
    const int32_t scene = LayerMask::NameToLayer("SceneItem");
    // The unknown name adds no bit, so the mask equals that of the two known ones.
    EXPECT_EQ(LayerMask::GetMask({"Water", "SceneItem", "NoSuchLayer"}), (1 << water) | (1 << scene));
    // Default has index 0, so its mask is 1 and not 0.
    EXPECT_EQ(LayerMask::GetMask({"Default"}), 1);
    EXPECT_EQ(LayerMask::GetMask({}), 0);
}

} // namespace
} // namespace engine
