// The game started through the same start-up library as hexisle, stepped with the fake clock: the
// engine's start-up hooks and the launch scene are in place, the steps load the lists and the
// texts, the welcome screen answers a tap, the picture is drawn headless, and bad options fail.
#include <filesystem>
#include <fstream>
#include <string>
#include <typeinfo>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "app/core/GameApp.h"
#include "app/core/testing/GameRunReset.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/core/Seam.h"
#include "engine/core/WorkerPool.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Text.h"
#include "engine/audio/AudioSystem.h"
#include "game/assetbundles/remote/RemoteAssetsListConfigMgr.h"
#include "game/coreplay/model/CoreplayPorts.h"
#include "game/meta/assets/MetaPorts.h"
#include "game/shell/events/ShellPorts.h"
#include "game/assetbundles/settings/AssetBundleSettings.h"
#include "game/framework/localization/LocalizationManager.h"
#include "game/shell/launch/WelcomePop.h"
#include "game/shell/ui/ButtonCustomized.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

class GameStartupTest : public ::testing::Test {
protected:
    GameStartupTest()
        : dir_(std::filesystem::temp_directory_path() /
               ("hexisle_startup_" + std::to_string(getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::remove_all(dir_);
        testsupport::ForgetGameRun();
        engine::Seam<engine::Input::State>::Reset();
    }
    ~GameStartupTest() override {
        testsupport::ForgetGameRun();
        engine::Seam<engine::Input::State>::Reset();
        std::filesystem::remove_all(dir_);
    }

    game::GameAppOptions Options() const {
        game::GameAppOptions o;
        o.dataDir = (dir_ / "data").string();
        return o;
    }
    // Frames, each after the workers finished what the last one queued, until the first screen is
    // built; false when it is not after `maxFrames`.
    static bool StepUntilReady(game::GameApp& app, int maxFrames = 120) {
        for (int i = 0; i < maxFrames && !app.ready(); ++i) {
            engine::WorkerPool::Shared().WaitIdle();
            app.Step(kFrame);
        }
        return app.ready();
    }

    std::filesystem::path dir_;
};

TEST_F(GameStartupTest, StartsTheGameWithItsSettingsListsAndLanguageAndTheWelcomeScreenTakesATap) {
    game::GameAppOptions options = Options();
    options.lang = "de";
    game::GameApp app(std::move(options));
    ASSERT_TRUE(app.Start()) << app.error();
    EXPECT_TRUE(std::filesystem::is_directory(dir_ / "data"));
    EXPECT_EQ(engine::Application::persistentDataPath(), (dir_ / "data").string());
    EXPECT_EQ(engine::Application::streamingAssetsPath(), engine::Resources::BuiltPackedDataFolder());
    EXPECT_NE(game::AssetBundleSettings::settings(), nullptr);
    // The launch scene came from its template.
    EXPECT_NE(engine::GameObject::Find("Launch/LaunchCanvas/Splash"), nullptr);
    ASSERT_NE(engine::GameObject::FindWithTag("MainCamera"), nullptr);
    ASSERT_TRUE(StepUntilReady(app));
    EXPECT_TRUE(game::RemoteAssetsListConfigMgr::Instance().Inited());
    EXPECT_EQ(game::LocalizationManager::Instance().Localization(), game::LocalizationType::de);
    EXPECT_EQ(game::LocalizationManager::Instance().GetText("common_cancel"), "Abbrechen");
    // The launch cover, made before the texts were loaded, reads in the player's language.
    engine::GameObject* loading = engine::GameObject::Find("Launch/LaunchCanvas/LaunchLoadingMask/Loading");
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->GetComponent<engine::Text>()->text(), game::LocalizationManager::Instance().GetText("common_loading"));
    EXPECT_NE(loading->GetComponent<engine::Text>()->text(), "Loading...");

    // The welcome screen's Play button clicks with its sound, through the real mixer.
    ASSERT_NE(game::WelcomePop::Instance(), nullptr);
    engine::GameObject* play = engine::GameObject::Find("Launch/LaunchCanvas/WelcomePop/Panel/Window/PlayButton");
    ASSERT_NE(play, nullptr);
    int clicks = 0;
    play->GetComponent<game::ButtonCustomized>()->OnClick() += engine::Action<>([&clicks] { ++clicks; });
    // The button sits 380 design units below the centre of the 540 x 960 screen: 190 pixels. It is
    // tapped once it has been up for its click interval.
    for (int i = 0; i < 10; ++i) app.Step(kFrame);
    engine::Input::ReportMousePosition({270, 480 - 190});
    engine::Input::ReportMouseButton(0, true);
    app.Step(kFrame);
    engine::Input::ReportMouseButton(0, false);
    const double clickedAt = app.player().time().unscaledTime;
    app.Step(kFrame);
    EXPECT_EQ(clicks, 1);
    const auto& played = app.player().System<engine::AudioSystem>().played();
    ASSERT_FALSE(played.empty());
    EXPECT_EQ(played.back().clip, "ui_click.wav");
    EXPECT_GE(played.back().start, clickedAt);
    EXPECT_FALSE(played.back().loop);

    app.Quit();
    EXPECT_TRUE(app.quitRequested());
    app.Quit();
}

// The start binds every port a lower module calls upward; the end of the run puts each one's own
// answers back, so a module alone answers as itself.
TEST_F(GameStartupTest, TheStartBindsEveryPortAndTheEndUnbindsThem) {
    const auto bound = [] {
        return std::vector<bool>{typeid(engine::Seam<game::ShellPort>::Get()) != typeid(game::ShellPort),
                                 typeid(engine::Seam<game::LevelProgressPort>::Get()) != typeid(game::LevelProgressPort),
                                 typeid(engine::Seam<game::ServicesPort>::Get()) != typeid(game::ServicesPort),
                                 typeid(engine::Seam<game::AdPolicyPort>::Get()) != typeid(game::AdPolicyPort),
                                 typeid(engine::Seam<game::CoreplayMetaPort>::Get()) != typeid(game::CoreplayMetaPort),
                                 typeid(engine::Seam<game::LevelAnalyticsPort>::Get()) !=
                                     typeid(game::LevelAnalyticsPort),
                                 typeid(engine::Seam<game::MetaAnalyticsPort>::Get()) !=
                                     typeid(game::MetaAnalyticsPort)};
    };
    EXPECT_EQ(bound(), std::vector<bool>(7, false));
    game::GameApp app(Options());
    ASSERT_TRUE(app.Start()) << app.error();
    EXPECT_EQ(bound(), std::vector<bool>(7, true));
    ASSERT_TRUE(StepUntilReady(app));
    // The first screen came through the launch's port: a new player plays first.
    EXPECT_EQ(engine::Seam<game::LevelProgressPort>::Get().PlayedLevelCount(), 0);
    app.Quit();
    EXPECT_EQ(bound(), std::vector<bool>(7, false));
}

TEST_F(GameStartupTest, DrawsTheLaunchHeadless) {
    game::GameAppOptions options = Options();
    options.render = game::RenderMode::Headless;
    options.requireDrawing = true;
    options.screenWidth = 270;
    options.screenHeight = 480;
    game::GameApp app(std::move(options));
    ASSERT_TRUE(app.Start()) << app.error();
    ASSERT_TRUE(StepUntilReady(app));
    app.Step(kFrame);
    engine::PixelData pixels;
    ASSERT_TRUE(app.player().System<engine::RenderSystem>().ReadScreen(pixels));
    ASSERT_EQ(pixels.width, 270);
    ASSERT_EQ(pixels.height, 480);
    // The bottom left corner shows the launch cover's blue (#2E6FA7) under the welcome screen's shade.
    EXPECT_LT(pixels.rgba[0], 0x40);
    EXPECT_GT(pixels.rgba[2], 0x60);
    // The launcher warmed every built-in program up before the first screen: none is left to build.
    EXPECT_EQ(app.player().System<engine::RenderSystem>().WarmUpShaders(), 0);
}

TEST_F(GameStartupTest, BadOptionsFailTheStartWithTheirReason) {
    std::filesystem::create_directories(dir_);
    std::ofstream(dir_ / "file") << "not a folder";
    struct Case {
        const char* name;
        std::string dataDir;
        std::string lang;
        game::StartFailure failure;
        const char* errorPart;
    };
    const Case cases[] = {
        {"data folder under a file", (dir_ / "file" / "data").string(), "", game::StartFailure::DataFolder,
         "cannot create the data folder"},
        {"unknown language", (dir_ / "data").string(), "klingon", game::StartFailure::UnknownLanguage,
         "unknown language 'klingon'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::GameAppOptions options;
        options.dataDir = c.dataDir;
        options.lang = c.lang;
        game::GameApp app(std::move(options));
        EXPECT_FALSE(app.Start());
        EXPECT_EQ(app.failure(), c.failure);
        EXPECT_NE(app.error().find(c.errorPart), std::string::npos) << app.error();
        EXPECT_FALSE(app.ready());
        app.Step(kFrame);
        app.Quit();
    }
}

} // namespace
