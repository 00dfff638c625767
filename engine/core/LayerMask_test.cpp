#include "engine/core/LayerMask.h"

#include <gtest/gtest.h>

namespace {

using engine::LayerMask;

TEST(LayerMaskTest, NamesAndLayersGoBothWays) {
    struct Case {
        const char* name;
        int32_t layer;
    };
    for (const Case c : {Case{"Default", 0}, Case{"Water", 4}, Case{"UI", 5}, Case{"Hide", 6},
                         Case{"SceneItem", 7}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LayerMask::NameToLayer(c.name), c.layer);
        EXPECT_EQ(LayerMask::LayerToName(c.layer), c.name);
    }
    // Unnamed slots and names outside the table answer nothing.
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    EXPECT_EQ(LayerMask::NameToLayer("hide"), -1);
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    EXPECT_EQ(LayerMask::LayerToName(-1), "");
    EXPECT_EQ(LayerMask::LayerToName(32), "");
}

TEST(LayerMaskTest, AMaskHasTheBitOfEveryKnownName) {
    EXPECT_EQ(LayerMask::GetMask({"UI", "Hide"}), (1 << 5) | (1 << 6));
    EXPECT_EQ(LayerMask::GetMask({"Nope"}), 0);
    // Taking a layer out of a camera's everything-mask keeps the rest.
    EXPECT_EQ(~0 & ~LayerMask::GetMask({"Hide"}), ~(1 << 6));
}

} // namespace
