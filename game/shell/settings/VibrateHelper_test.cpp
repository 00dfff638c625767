// Vibration and the sound and vibration record on the real store: a vibration reaches the device
// only while the switch is on, with each preset's duration; a stored record that cannot be read
// gives both switches on and is written over with them, and a sound record is kept as stored.
#include "game/shell/settings/VibrateHelper.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Player.h"
#include "engine/core/Seam.h"
#include "engine/prefs/testing/PrefsTestFolder.h"
#include "game/framework/core/AppEventHub.h"
#include "game/framework/device/AndroidBridge.h"
#include "game/framework/save/PrefsUtil.h"
#include "game/framework/save/SaveKeys.h"
#include "game/framework/save/SaveLoadMgr.h"
#include "game/framework/testing/Forget.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shell/settings/SettingMgr.h"
#include "sdk/android/AndroidPluginUtil.h"

namespace game {
namespace {

class VibrateHelperTest : public ::testing::Test {
protected:
    VibrateHelperTest() {
        engine::Seam<sdk::AndroidPluginUtil::State>::Reset();
        engine::Seam<AndroidBridge::State>::Reset();
        Start();
    }
    ~VibrateHelperTest() override {
        Stop();
        engine::Seam<sdk::AndroidPluginUtil::State>::Reset();
        engine::Seam<AndroidBridge::State>::Reset();
    }
    void Start() {
        engine::Seam<AppEventHub::State>::Reset();
        player_ = std::make_unique<engine::Player>();
        SaveLoadMgr::Instance()->Initialize();
        SettingMgr::Instance().Initialize();
    }
    void Stop() {
        testsupport::Forget<SettingMgr>();
        AudioManager::DestroySelf();
        player_.reset();
        engine::Seam<AppEventHub::State>::Reset();
    }
    // The store as the next start finds it, with the record given in place of the stored one.
    void RestartWithRecord(const std::string& text) {
        Stop();
        PrefsUtil::SetString(SaveKeys::SETTING_MODEL_DATA_KEY, text);
        PrefsUtil::Save();
        engine::PrefsTestFolder::Restart();
        Start();
    }
    static std::vector<std::string> Vibrations() {
        std::vector<std::string> out;
        for (const std::string& call : sdk::AndroidPluginUtil::Calls())
            if (call.rfind("setVibrator", 0) == 0) out.push_back(call);
        return out;
    }

    engine::PrefsTestFolder folder_;
    std::unique_ptr<engine::Player> player_;
};

TEST_F(VibrateHelperTest, EachPresetVibratesForItsOwnTimeOnlyWhileTheSwitchIsOn) {
    ASSERT_TRUE(SettingMgr::Instance().GetVibrateSwitch());
    VibrateHelper::DoVibratorLong();
    VibrateHelper::DoIslandHitVibrate();
    EXPECT_EQ(Vibrations(), (std::vector<std::string>{"setVibrator(70,120)", "setVibrator(25,120)"}));
    SettingMgr::Instance().SetVibrateSwitch(false);
    VibrateHelper::DoVibratorLong();
    VibrateHelper::DoIslandHitVibrate();
    EXPECT_EQ(Vibrations().size(), 2u);
    SettingMgr::Instance().SetVibrateSwitch(true);
    VibrateHelper::DoVibratorLong();
    EXPECT_EQ(Vibrations().size(), 3u);
}

TEST_F(VibrateHelperTest, ARecordThatCannotBeReadGivesBothSwitchesOnAndIsWrittenOver) {
    const char* const bad[] = {
        "not json", "[]", "{}", R"({"soundOn":false})", R"({"soundOn":0,"vibrateOn":false})",
        R"({"soundOn":"false","vibrateOn":false})", R"({"soundOn":false,"vibrateOn":null})",
    };
    for (const char* text : bad) {
        RestartWithRecord(text);
        EXPECT_TRUE(SettingMgr::Instance().GetSoundSwitch()) << text;
        EXPECT_TRUE(SettingMgr::Instance().GetVibrateSwitch()) << text;
        EXPECT_TRUE(AudioManager::Instance()->SoundSwitch()) << text;
        SaveLoadMgr::Instance()->HighPrioritySave();
        const nlohmann::json stored = nlohmann::json::parse(PrefsUtil::GetString(SaveKeys::SETTING_MODEL_DATA_KEY), nullptr, false);
        EXPECT_EQ(stored, nlohmann::json({{"soundOn", true}, {"vibrateOn", true}})) << text;
    }
    // A sound record reads as it was stored.
    RestartWithRecord(R"({"soundOn":false,"vibrateOn":false})");
    EXPECT_FALSE(SettingMgr::Instance().GetSoundSwitch());
    EXPECT_FALSE(SettingMgr::Instance().GetVibrateSwitch());
    EXPECT_FALSE(AudioManager::Instance()->SoundSwitch());
    VibrateHelper::DoVibratorLong();
    EXPECT_TRUE(Vibrations().empty());
}

} // namespace
} // namespace game
