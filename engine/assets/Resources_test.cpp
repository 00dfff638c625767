/*
 * Loads assets from the test data folder through the public Load call. The fixture sets the root
 * before each test and resets the shared State afterwards, so neither the folder nor kept assets
 * carry over.
 */
#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"

#include <gtest/gtest.h>

#include "engine/assets/ScriptableSettings.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Seam.h"

namespace {

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Resources::SetRoot(HEXISLE_TESTDATA "/resources"); }
    void TearDown() override { engine::Seam<engine::Resources::State>::Reset(); }
};

TEST_F(ResourcesTest, LoadsByPathWithoutExtensionAndKeepsTheAsset) {
    auto* settings = engine::Resources::Load<engine::ScriptableSettings>("GameSettings");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->name(), "GameSettings");
    EXPECT_EQ(settings->data()["moduleInfo"][0]["Version"], 2);
    // The same pointer again shows that the second load came from the kept assets, not from a new
    // parse.
    EXPECT_EQ(engine::Resources::Load<engine::ScriptableSettings>("GameSettings"), settings);

    auto* text = engine::Resources::Load<engine::TextAsset>("Settings/NetworkSetting");
    ASSERT_NE(text, nullptr);
    EXPECT_NE(text->text().find("127.0.0.1"), std::string::npos);
}

TEST_F(ResourcesTest, MissingUnsafeOrUnreadableGiveNull) {
    // "Settings/../GameSettings" stays inside the root, yet is expected to be refused like the
    // paths that leave it.
    for (const char* path :
         {"Nothing", "", "../resources/GameSettings", "/etc/passwd", "Settings/../GameSettings", "Broken"}) {
        EXPECT_EQ(engine::Resources::Load<engine::ScriptableSettings>(path), nullptr) << path;
    }
}

} // namespace
