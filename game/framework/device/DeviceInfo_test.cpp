/*
 * Checks the device facts against a faked phone, window and application, then the two version-text
 * parsers and the build asset. The tests set the platform values first and read them back through
 * the static accessors, so a wrong source or conversion shows up as a wrong value. The parsers run
 * over tables that mix well-formed and malformed texts.
 */
#include "game/framework/device/DeviceInfo.h"

#include "engine/core/Seam.h"
#include "engine/log/testing/LogCapture.h"
#include "game/framework/device/AppVersionUtil.h"
#include "game/framework/device/BuildInfo.h"
#include "game/framework/testing/DeviceTestFixture.h"

namespace game {
namespace {

using DeviceInfoTest = DeviceTestFixture;

// Only the length of five and the digits count, not the separators: "9a9b9" gives 999 just as
// "9.9.9" would. "1.10.2" has six characters and so falls back to 100 with one error line.
TEST_F(DeviceInfoTest, VersionToVersionCodeReadsTheDigitsOfAFiveCharacterText) {
    struct Case {
        std::string text;
        int32_t code;
        bool error;
    } const cases[] = {
        {"1.0.9", 109, false}, {"1.2.3", 123, false}, {"9a9b9", 999, false},
        {"1.10.2", 100, true}, {"", 100, true},       {"1.0", 100, true},
    };
    for (const Case& c : cases) {
        testsupport::LogCapture log;
        EXPECT_EQ(DeviceInfo::VersionToVersionCode(c.text), c.code) << c.text;
        EXPECT_EQ(log.Contains("format error in VersionToVersionCode " + c.text), c.error) << c.text;
        if (c.error) {
            ASSERT_EQ(log.Errors(), 1);
            EXPECT_EQ(log.Lines().front().message, "format error in VersionToVersionCode " + c.text);
        }
    }
}

// Hindi stands for a language without a code of its own, which comes back as its name, while
// Unknown gives "default".
TEST_F(DeviceInfoTest, LanguageCodes) {
    EXPECT_EQ(DeviceInfo::GetLanguage(SystemLanguage::Finnish), "fi");
    EXPECT_EQ(DeviceInfo::GetLanguage(SystemLanguage::Norwegian), "nn");
    EXPECT_EQ(DeviceInfo::GetLanguage(SystemLanguage::SerboCroatian), "sr");
    EXPECT_EQ(DeviceInfo::GetLanguage(SystemLanguage::ChineseSimplified), "zh_Hans");
    EXPECT_EQ(DeviceInfo::GetLanguage(SystemLanguage::ChineseTraditional), "zh_Hant");
    EXPECT_EQ(DeviceInfo::GetLanguage(SystemLanguage::Unknown), "default");
    EXPECT_EQ(DeviceInfo::GetLanguage(SystemLanguage::Hindi), "Hindi");
}

TEST_F(DeviceInfoTest, InitFixesLanguageCountryAndSystem) {
    Phone({.mcc = "262"});
    DeviceInfo::Init();
    EXPECT_EQ(DeviceInfo::MCC(), "262");
    EXPECT_EQ(DeviceInfo::OS(), "android");
    EXPECT_EQ(DeviceInfo::SystemLang(), DeviceInfo::GetLanguage(SystemLanguageUtil::Current()));
    // The country code is still set on this phone, yet a second Init replaces the earlier "262"
    // with an empty text because the phone is unavailable.
    Phone({.available = false, .mcc = "262"});
    DeviceInfo::Init();
    EXPECT_EQ(DeviceInfo::MCC(), "");
}

TEST_F(DeviceInfoTest, PlatformFactsComeFromTheHostAndTheWindow) {
    engine::Application::SetVersion("2.3.4");
    engine::Application::SetIdentifier("com.example.nuts");
    engine::Screen::SetSize(1080, 2400);
    engine::Screen::SetDpi(420.0f);
    // The version is reported as its digits, so "2.3.4" reads as "234".
    EXPECT_EQ(DeviceInfo::ApplicationVersion(), "234");
    EXPECT_EQ(DeviceInfo::PackageName(), "com.example.nuts");
    EXPECT_EQ(DeviceInfo::Resolution_W(), 1080);
    EXPECT_EQ(DeviceInfo::Resolution_H(), 2400);
    EXPECT_FLOAT_EQ(DeviceInfo::DPI(), 420.0f);
    EXPECT_GT(DeviceInfo::Memory(), 0);
    EXPECT_FALSE(DeviceInfo::OSVersion().empty());
    EXPECT_FALSE(DeviceInfo::DeviceModel().empty());
    EXPECT_FALSE(DeviceInfo::DeviceName().empty());
    EXPECT_FALSE(DeviceInfo::EngineVersion().empty());
    EXPECT_EQ(DeviceInfo::DeviceIdentifier(), DeviceInfo::DeviceIdentifier());
}

TEST_F(DeviceInfoTest, SplitAppVersion) {
    // The two parts after the bracket are hexadecimal: in "2.3(5)0a.1f", 0a gives 10 and 1f gives
    // 31. When the tail is malformed the game part is still returned, but both numbers fall back
    // to 1.
    struct Case {
        std::string text;
        bool ok;
        std::optional<std::string> game;
        int32_t bundle;
        int32_t config;
    } const cases[] = {
        {"2.3(5)0a.1f", true, "2.3(5)", 10, 31}, {"2.3(5)0a", false, "2.3(5)", 1, 1},
        {"abc", false, std::nullopt, 1, 1},      {"", false, std::nullopt, 1, 1},
        {"1(2)a.b.c", false, "1(2)", 1, 1},      {"1(2).1f", false, "1(2)", 1, 1},
        {"1(2)zz.1", false, "1(2)", 1, 1},
    };
    for (const Case& c : cases) {
        // These starting values match no expected result, so a failed split that left its outputs
        // untouched would be caught.
        std::optional<std::string> game = "stale";
        int32_t bundle = 7;
        int32_t config = 7;
        EXPECT_EQ(AppVersionUtil::TrySplitAppVersion(c.text, game, bundle, config), c.ok) << c.text;
        EXPECT_EQ(game, c.game) << c.text;
        EXPECT_EQ(bundle, c.bundle) << c.text;
        EXPECT_EQ(config, c.config) << c.text;
    }
}

TEST_F(DeviceInfoTest, BuildInfoIsTheShippedAsset) {
    engine::Seam<BuildInfo::State>::Reset();
    const BuildInfo info = BuildInfo::Instance();
    EXPECT_FALSE(info.AppVersionStr.empty());
    EXPECT_EQ(info.AppVersionCode, DeviceInfo::VersionToVersionCode(info.AppVersionStr));
}

} // namespace
} // namespace game
