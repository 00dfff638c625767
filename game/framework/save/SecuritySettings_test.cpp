#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/testing/PrefsTestFolder.h"
#include "game/framework/save/PrefsUtil.h"
#include "game/framework/save/SecuritySettings.h"
#include "engine/log/testing/LogCapture.h"

namespace {

class SecuritySettingsTest : public ::testing::Test {
protected:
    void TearDown() override {
        engine::Resources::ResetForTests();
        game::SecuritySettings::ResetForTests();
    }
    engine::PrefsTestFolder folder_;
};

TEST_F(SecuritySettingsTest, ShippedKeysAreSixteenCharacters) {
    EXPECT_EQ(game::SecuritySettings::PrefsScrambleKey().size(), 16u);
    EXPECT_EQ(game::SecuritySettings::AesCbcKey().size(), 16u);
    EXPECT_EQ(game::SecuritySettings::AesCbcIV().size(), 16u);
}

TEST_F(SecuritySettingsTest, WithoutTheKeyNothingIsStoredAndTheOldValueStays) {
    game::PrefsUtil::SetString("kept", "old");
    engine::Resources::ResetForTests();
    engine::Resources::SetRoot(folder_.path());
    game::SecuritySettings::ResetForTests();
    testsupport::LogCapture log;
    EXPECT_TRUE(game::SecuritySettings::PrefsScrambleKey().empty());
    game::PrefsUtil::SetString("kept", "new");
    EXPECT_TRUE(log.Contains("SecuritySettings: the settings asset is missing"));
    EXPECT_TRUE(log.Contains("not storing kept"));
    engine::Resources::ResetForTests();
    game::SecuritySettings::ResetForTests();
    EXPECT_EQ(game::PrefsUtil::GetString("kept", ""), "old");
    // The secrets never reach the log.
    for (const auto& line : log.Lines())
        EXPECT_EQ(line.message.find(game::SecuritySettings::PrefsScrambleKey()), std::string::npos);
}

} // namespace
