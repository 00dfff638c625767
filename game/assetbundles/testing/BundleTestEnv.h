// For tests of the bundle subsystem: bundles built by the real bundler from a test content
// folder into a fresh packed-data folder, a fresh persistent folder with an empty store, the
// bundle settings read from the built resources, and a player whose frames deliver the workers'
// results; all in a run of its own (engine::RunRegistry), ended before it starts and at its end.
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Player.h"
#include "engine/core/RunRegistry.h"
#include "engine/core/Seam.h"
#include "engine/core/WorkerPool.h"
#include "engine/prefs/testing/PrefsTestFolder.h"
#include "game/assetbundles/lists/ABVersionCacheMgr.h"
#include "game/assetbundles/lists/RemoteAssetsLists.h"
#include "game/assetbundles/load/ABLoader.h"
#include "game/assetbundles/load/LocalAssetBundleMgr.h"
#include "game/assetbundles/load/RemoteAssetBundleMgr.h"
#include "game/assetbundles/remote/ABDownloadMgr.h"
#include "game/assetbundles/remote/RemoteAssetsListConfigMgr.h"
#include "game/assetbundles/settings/ABPathUtil.h"
#include "game/assetbundles/settings/AssetBundleSettings.h"
#include "game/framework/core/AppEventHub.h"
#include "game/framework/core/CoroutineManager.h"
#include "game/framework/testing/Forget.h"
#include "game/framework/testing/RunBoundary.h"
#include "tools/bundler/BundleBuilder.h"

namespace testsupport {

class BundleTestEnv {
public:
    explicit BundleTestEnv(const std::string& content = HEXISLE_SOURCE_DIR
                           "/game/assetbundles/testdata/content") {
        root_ = std::filesystem::path(prefs_.path()) / "build";
        // The other shipped settings (the store's keys among them) as the build made them; the
        // test content's own resources are written over them.
        std::error_code ec;
        std::filesystem::create_directories(root_ / "res", ec);
        std::filesystem::copy(engine::Resources::BuiltResourcesFolder(), root_ / "res",
                              std::filesystem::copy_options::recursive, ec);
        tools::BundleBuilder builder(
            {content, (root_ / "data").string(), (root_ / "res").string(), (root_ / "server").string()});
        built_ = builder.Build();
        EXPECT_TRUE(built_) << builder.error();
        engine::Application::SetStreamingAssetsPath((root_ / "data").string());
        engine::Resources::SetRoot((root_ / "res").string());
        game::AssetBundleSettings::Initialize();
        game::CoroutineManager::Instance();
    }
    ~BundleTestEnv() {
        engine::WorkerPool::Shared().WaitIdle();
        EndRun();
        // The host's folders, which a run's end keeps, as they were before the test.
        engine::Seam<engine::Resources::State>::Reset();
        engine::Application::SetStreamingAssetsPath(".");
    }
    BundleTestEnv(const BundleTestEnv&) = delete;
    BundleTestEnv& operator=(const BundleTestEnv&) = delete;

    // Ends the run, so every class-wide table starts empty again; the store on disk is kept.
    static void EndRun() {
        // The downloads first: their tasks hold frame hooks of the running player.
        game::ABDownloadMgr::StopAll();
        engine::RunRegistry::EndRun();
    }

    // One frame after the workers have finished what was queued.
    void Frame() {
        engine::WorkerPool::Shared().WaitIdle();
        player_.Step(1.0 / 60.0);
    }
    // Frames until the condition holds; false when it still does not after `maxFrames`.
    bool FramesUntil(const std::function<bool()>& done, int maxFrames = 60) {
        for (int i = 0; i < maxFrames && !done(); ++i)
            Frame();
        return done();
    }
    // Runs the asset-list start-up to its end.
    bool InitLists() {
        auto done = std::make_shared<bool>(false);
        game::CoroutineManager::Instance()->StartCor(RunInit(done));
        return FramesUntil([done] { return *done; });
    }

    std::string DataFolder() const { return (root_ / "data").string(); }
    std::string ServerFolder() const { return (root_ / "server").string(); }
    std::string PersistentFolder() const { return prefs_.path(); }
    static void WriteFile(const std::string& path, const std::string& bytes) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    static std::string ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    engine::PrefsTestFolder& prefs() { return prefs_; }
    engine::Player& player() { return player_; }

private:
    static engine::Routine RunInit(std::shared_ptr<bool> done) {
        co_await game::RemoteAssetsListConfigMgr::Instance().Init();
        *done = game::RemoteAssetsListConfigMgr::Instance().Inited();
    }
    // First: the run ends before the folders and the player are made, and again after they are gone.
    RunBoundary run_;
    engine::PrefsTestFolder prefs_;
    engine::Player player_;
    std::filesystem::path root_;
    bool built_ = false;
};

} // namespace testsupport
