// For the shell's tests: a player on a 540x960 screen whose local bundles are built by the real
// bundler from a scratch content folder (the shipped bundle settings plus what the test writes),
// the frames stepped with the fixed clock, and the holds the bundle manager keeps.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/anim/AnimationTypes.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Application.h"
#include "engine/core/Player.h"
#include "engine/core/RunRegistry.h"
#include "engine/core/Seam.h"
#include "engine/core/WorkerPool.h"
#include "engine/input/Input.h"
#include "engine/ui/UITypes.h"
#include "game/assetbundles/load/LocalAssetBundleMgr.h"
#include "game/assetbundles/testing/LocalizationTestBundles.h"
#include "game/framework/localization/LocalizationManager.h"
#include "game/framework/testing/Forget.h"
#include "game/framework/time/TimerManager.h"
#include "game/framework/ui/ScreenAdapter.h"
#include "tools/bundler/BundleBuilder.h"

namespace testsupport {

class ShellBundleScene : public ::testing::Test {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        root_ = fs::temp_directory_path() / ("hexisle_shell_" + std::to_string(::getpid()) + "_" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_ / "content" / "_resources");
        fs::copy_file(fs::path(HEXISLE_SOURCE_DIR) / "content/_resources/AssetBundleSettings.asset",
                      root_ / "content" / "_resources" / "AssetBundleSettings.asset");
        std::ofstream(root_ / "content" / "bundles.json") << R"({"headUrl": "http://127.0.0.1:9/x", "bundles": {}})";
        // The run before ends before the scene builds; the screen and the input are the host's,
        // which a run's end keeps, so they start afresh here and are put back at the end.
        engine::RunRegistry::EndRun();
        engine::Screen::SetSize(540, 960);
        engine::Seam<engine::Input::State>::Reset();
        engine::UITypes::Register();
        engine::AnimationTypes::Register();
        player_ = std::make_unique<engine::Player>();
    }
    void TearDown() override {
        // The run ends while its player stands, then once more for what the player's teardown touched.
        engine::RunRegistry::EndRun();
        player_.reset();
        bundles_.reset();
        engine::RunRegistry::EndRun();
        engine::Seam<engine::Input::State>::Reset();
        engine::Seam<engine::Screen::State>::Reset();
        std::filesystem::remove_all(root_);
    }
    // Writes a file of the scratch content folder ("testui/prefabs/HomePage.prefab").
    void WriteContent(const std::string& path, const std::string& text) {
        const std::filesystem::path file = root_ / "content" / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::trunc) << text;
    }
    void WriteJson(const std::string& path, const nlohmann::json& json) { WriteContent(path, json.dump(1)); }
    // Builds the bundles and points the local bundle manager at them.
    void BuildBundles() {
        tools::BundleBuilder builder({(root_ / "content").string(), (root_ / "data").string(),
                                      (root_ / "resources").string(), (root_ / "server").string()});
        ASSERT_TRUE(builder.Build()) << builder.error();
        bundles_ = std::make_unique<LocalizationTestBundles>((root_ / "data").string());
    }
    // One frame after the workers have delivered what they finished.
    void Frame(double dt = 1.0 / 60.0) {
        engine::WorkerPool::Shared().WaitIdle();
        player_->Step(dt);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Hand holds the local bundle manager keeps on a bundle key.
    static int32_t Holds(const std::string& key) {
        const auto& loaders = game::LocalAssetBundleMgr::assetBundleDic();
        const auto it = loaders.find(key);
        return it == loaders.end() ? 0 : it->second->manuallyLoadCount;
    }

    std::filesystem::path root_;
    std::unique_ptr<engine::Player> player_;
    std::unique_ptr<LocalizationTestBundles> bundles_;
};

} // namespace testsupport
