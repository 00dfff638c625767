/*
 * Checks the settings' key lengths and what a string write does while the settings asset can't be
 * found. Shared state sits in the engine seams, so each test leaves them reset for the next.
 */
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/Seam.h"
#include "engine/log/testing/LogCapture.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/testing/PrefsTestFolder.h"
#include "game/framework/save/PrefsUtil.h"
#include "game/framework/save/SecuritySettings.h"

namespace {

class SecuritySettingsTest : public ::testing::Test {
protected:
    void TearDown() override {
        engine::Seam<engine::Resources::State>::Reset();
        engine::Seam<game::SecuritySettings::State>::Reset();
    }
    engine::PrefsTestFolder folder_;
};

TEST_F(SecuritySettingsTest, ShippedKeysAreSixteenCharacters) {
    // AES takes keys of 16, 24 or 32 bytes, and a CBC IV is one 16-byte block.
    EXPECT_EQ(game::SecuritySettings::PrefsScrambleKey().size(), 16u);
    EXPECT_EQ(game::SecuritySettings::AesCbcKey().size(), 16u);
    EXPECT_EQ(game::SecuritySettings::AesCbcIV().size(), 16u);
}

TEST_F(SecuritySettingsTest, WithoutTheKeyNothingIsStoredAndTheOldValueStays) {
    game::PrefsUtil::SetString("kept", "old");
    // The root moves to the test's own folder, and the settings seam is reset as well, so that
    // nothing loaded earlier answers for the missing asset.
    engine::Seam<engine::Resources::State>::Reset();
    engine::Resources::SetRoot(folder_.path());
    engine::Seam<game::SecuritySettings::State>::Reset();
    testsupport::LogCapture log;
    EXPECT_TRUE(game::SecuritySettings::PrefsScrambleKey().empty());
    game::PrefsUtil::SetString("kept", "new");
    EXPECT_TRUE(log.Contains("SecuritySettings: the settings asset is missing"));
    EXPECT_TRUE(log.Contains("not storing kept"));
    // Both resets come before the read, so that "old" is read back under the same settings it was
    // written with.
    engine::Seam<engine::Resources::State>::Reset();
    engine::Seam<game::SecuritySettings::State>::Reset();
    EXPECT_EQ(game::PrefsUtil::GetString("kept", ""), "old");
    // The secrets never reach the log.
    for (const auto& line : log.Lines())
        EXPECT_EQ(line.message.find(game::SecuritySettings::PrefsScrambleKey()), std::string::npos);
}

} // namespace
